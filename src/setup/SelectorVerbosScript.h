#pragma once
// The verb and tense picker, shared by training and the timed test: the learner ticks verbs and
// tenses, folds and unfolds the verb list, and confirms. Confirming builds the question list
// and moves on to the flow's next screen, or shows the warning panel when the list is too short.
//
// The select-all toggles run their handlers only when the learner taps them; the per-frame step
// sets them from the single toggles without running anything, so unticking one verb never
// unticks its whole group.
//
// A search field over the verb list shows only the rows whose verb holds the typed text
// (VerbSearch), unfolding the list at the first letter and hiding the header of a group with
// no match. It filters what is shown and nothing else: ticks, select-all and generation read
// every row, shown or hidden, as they do while the list is folded.

#include <cstdint>
#include <vector>

#include "model/FichaFichaSciptableObject.h"
#include "model/SearchedRows.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Geometry.h"

class Image;
class InputField;
class Object;
class ScrollView;
class Text;
class Toggle;

class SelectorVerbosScript : public ComponentOf<SelectorVerbosScript> {
 public:
  static constexpr const char* kTypeName = "SelectorVerbosScript";
  static void describe(Binder<SelectorVerbosScript>& b);

  void screenOpened() override;
  bool wantsFrames() const override { return true; }
  void everyFrame(float seconds) override;

  void toogleVerbos();
  void goHome();
  void goBack();
  // In the group `option` (a TipoVerbo number), every verb toggle takes the state of the
  // group's first select-all toggle; any other number does nothing.
  void selectAllVerbs(std::int32_t option);
  // The same with the group's second select-all toggle, the one on the fold bar.
  void selectAllVerbsNoButton(std::int32_t option);
  // Every toggle of the three groups, select-all ones included, takes the state of toutVerbs.
  void selectAllVerbs();
  // Only for 99: every tense toggle takes the state of the all-tenses control.
  void selectedTiempoVerbal(std::int32_t option);
  void toogleAviso();
  void createExamen();
  // The search field's text changed: unfold the list if it is folded and show the matching rows.
  void filtrarVerbos();
  // Empties the search field and shows every row again (while unfolded).
  void borrarBusqueda();

  // Whether the verb list is unfolded.
  bool unfolded() const { return desplegado; }

  Image* bar1Sup = nullptr;
  Image* bar2Sup = nullptr;
  Image* barraDesplegar = nullptr;
  Image* iconodesplegado = nullptr;
  Text* titleTxt = nullptr;
  Text* num = nullptr;
  Image* circuloPaso = nullptr;     // the step circle, in the flow's colour
  Image* botonConfirmar = nullptr;  // the confirm button, in the flow's colour
  Picture desplegada;
  Picture plegada;
  std::vector<Object*> verbos;

 private:
  bool desplegado = false;

 public:
  Object* aviso = nullptr;
  Object* content = nullptr;
  Toggle* toutVerbs = nullptr;
  std::vector<Toggle*> tiemposVerbales;
  std::vector<Toggle*> verbosEr;
  std::vector<Toggle*> verbosAuxiliares;
  std::vector<Toggle*> verbosResto;
  Toggle* todoTiemposVerbales = nullptr;
  const FichaFichaSciptableObject* verbosData = nullptr;
  // The warning panel's line that says how many questions the exercise needs and how many the
  // choice gives; filled each time the panel is shown for a short list.
  Text* avisoCuenta = nullptr;
  InputField* buscador = nullptr;
  Object* borrarBusquedaBtn = nullptr;  // shown while the field holds text
  Object* sinCoincidencias = nullptr;   // the line shown when no verb matches
  ScrollView* lista = nullptr;          // the screen's scrolling column

 private:
  std::vector<Toggle*>* group(std::int32_t option);
  void setGroupFrom(std::int32_t option, std::size_t source);
  void setFoldLook(bool unfolded);
  void paintFlow(Color flow);
  void collectSearchedRows();
  void growToHoldEveryRow();
  void showSearchedRows();
  void bringSearchToTheTop(bool listJustUnfolded);

  SearchedRows filas_;  // the rows of `verbos`, each in the section of its group's number
};

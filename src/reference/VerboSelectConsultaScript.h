#pragma once
// The reference's verb list: the chosen group's banner and one button per verb of the group, in
// bank order, built once when the screen opens. A search field above the list shows only the
// buttons of the verbs whose name holds the typed text (VerbSearch), as it is typed; clearing it
// shows them all again.

#include "model/SearchedRows.h"
#include "platform/Component.h"

struct FichaFichaSciptableObject;
class Image;
class InputField;
class Object;
class ScrollView;
class Text;

class VerboSelectConsultaScript : public ComponentOf<VerboSelectConsultaScript> {
 public:
  static constexpr const char* kTypeName = "VerboSelectConsultaScript";
  static void describe(Binder<VerboSelectConsultaScript>& b);

  void screenOpened() override;

  void goBack();
  void goHome();
  // The search field's text changed: show the buttons whose verb matches it.
  void filtrarVerbos();
  // Empties the search field and shows every button again.
  void borrarBusqueda();

  Image* banner = nullptr;
  Text* bannerTxt = nullptr;
  Object* prefab = nullptr;  // a verb button carrying a BotonSelectorVerboConsultaScript
  Object* parentPrefab = nullptr;
  const FichaFichaSciptableObject* verbos = nullptr;
  InputField* buscador = nullptr;
  Object* borrarBusquedaBtn = nullptr;  // shown while the field holds text
  Object* sinCoincidencias = nullptr;   // the line shown when no verb matches
  ScrollView* lista = nullptr;

 private:
  SearchedRows botones_;
};

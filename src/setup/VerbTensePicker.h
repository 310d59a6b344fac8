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

#include "model/SearchedRows.h"
#include "model/VerbBank.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Geometry.h"

struct AppState;
class Image;
class InputField;
class Object;
class ScrollView;
class Text;
class Toggle;

class VerbTensePicker : public ComponentOf<VerbTensePicker> {
 public:
  static constexpr const char* kTypeName = "VerbTensePicker";
  static void describe(Binder<VerbTensePicker>& b);

  void screenOpened() override;
  bool wantsFrames() const override { return true; }
  void everyFrame(float seconds) override;

  void toggleVerbList();
  void goHome();
  void goBack();
  // In the group `option` (a VerbGroup number), every verb toggle takes the state of the
  // group's first select-all toggle; any other number does nothing.
  void selectAllVerbs(std::int32_t option);
  // The same with the group's second select-all toggle, the one on the fold bar.
  void selectAllVerbsFromFoldBar(std::int32_t option);
  // Every toggle of the three groups, select-all ones included, takes the state of allVerbsToggle.
  void selectAllVerbs();
  // Every tense toggle takes the state of the all-tenses control.
  void toggleAllTenses();
  void toggleShortfallPanel();
  void confirmChoice();
  // The search field's text changed: unfold the list if it is folded and show the matching rows.
  void filterVerbs();
  // Empties the search field and shows every row again (while unfolded).
  void clearSearch();

  // Whether the verb list is unfolded.
  bool unfolded() const { return unfolded_; }

  // The two bands of the header, painted in the flow's colour (training or test).
  std::vector<Image*> headerBars;
  Image* foldBar = nullptr;
  Image* foldIcon = nullptr;
  Text* titleLabel = nullptr;
  Text* stepLabel = nullptr;
  Image* stepCircle = nullptr;     // the step circle, in the flow's colour
  Image* confirmButton = nullptr;  // the confirm button, in the flow's colour
  Picture unfoldedPicture;
  Picture foldedPicture;
  std::vector<Object*> verbRows;

 private:
  bool unfolded_ = false;

 public:
  Object* shortfallPanel = nullptr;
  Object* content = nullptr;
  Toggle* allVerbsToggle = nullptr;
  std::vector<Toggle*> tenseToggles;
  std::vector<Toggle*> erVerbToggles;
  std::vector<Toggle*> auxiliaryVerbToggles;
  std::vector<Toggle*> otherVerbToggles;
  Toggle* allTensesToggle = nullptr;
  const VerbBank* bank = nullptr;
  // The flow it is part of, and where the question list goes.
  AppState* state = nullptr;
  // The warning panel's line that says how many questions the exercise needs and how many the
  // choice gives; filled each time the panel is shown for a short list.
  Text* shortfallLabel = nullptr;
  InputField* searchField = nullptr;
  Object* clearSearchButton = nullptr;  // shown while the field holds text
  Object* noMatchNotice = nullptr;      // the line shown when no verb matches
  ScrollView* listScroll = nullptr;     // the screen's scrolling column

 private:
  std::vector<Toggle*>* group(std::int32_t option);
  void setGroupFrom(std::int32_t option, std::size_t source);
  void setFoldLook(bool unfolded);
  void paintFlow(Color flow);
  void collectSearchedRows();
  void growToHoldEveryRow();
  void showSearchedRows();
  void bringSearchToTheTop(bool listJustUnfolded);

  SearchedRows searchedRows_;  // the rows of `verbRows`, each in the section of its group's number
};

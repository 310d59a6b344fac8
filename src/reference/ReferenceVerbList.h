#pragma once
// The reference's verb list: the chosen group's banner and one button per verb of the group, in
// bank order, built once when the screen opens. A search field above the list shows only the
// buttons of the verbs whose name holds the typed text (VerbSearch), as it is typed; clearing it
// shows them all again.

#include "model/SearchedRows.h"
#include "platform/Component.h"

struct AppState;
struct VerbBank;
class Image;
class InputField;
class Object;
class ScrollView;
class Text;

class ReferenceVerbList : public ComponentOf<ReferenceVerbList> {
 public:
  static constexpr const char* kTypeName = "ReferenceVerbList";
  static void describe(Binder<ReferenceVerbList>& b);

  void screenOpened() override;

  void goBack();
  void goHome();
  // The search field's text changed: show the buttons whose verb matches it.
  void filterVerbs();
  // Empties the search field and shows every button again.
  void clearSearch();

  Image* banner = nullptr;
  Text* bannerLabel = nullptr;
  Object* verbButtonTemplate = nullptr;  // a verb button carrying a VerbListButton
  Object* verbButtonParent = nullptr;
  const VerbBank* bank = nullptr;
  AppState* state = nullptr;
  InputField* searchField = nullptr;
  Object* clearSearchButton = nullptr;  // shown while the field holds text
  Object* noMatchNotice = nullptr;      // the line shown when no verb matches
  ScrollView* listScroll = nullptr;

 private:
  SearchedRows buttons_;
};

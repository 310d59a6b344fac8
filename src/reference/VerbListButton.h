#pragma once
// One verb button of the reference's verb list: the verb's picture and name, and the verb it
// opens in the viewer.

#include "model/Verb.h"
#include "platform/Component.h"

struct AppState;
class Image;
class Text;

class VerbListButton : public ComponentOf<VerbListButton> {
 public:
  static constexpr const char* kTypeName = "VerbListButton";
  static void describe(Binder<VerbListButton>& b);

  void goToVerb();

  Image* verbPicture = nullptr;
  Text* verbLabel = nullptr;
  // Under the name: its meaning in Spanish; and the flag shown on a false friend.
  Text* meaningLabel = nullptr;
  Object* falseFriendFlag = nullptr;
  // Where the verb goes for the viewer, with the place of the list it was picked from.
  AppState* state = nullptr;
  // Set when the button is cloned: a copy of the bank's record, sharing its tense list.
  Verb verb;
};

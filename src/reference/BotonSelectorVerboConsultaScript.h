#pragma once
// One verb button of the reference's verb list: the verb's picture and name, and the verb it
// opens in the viewer.

#include "model/Verbo.h"
#include "platform/Component.h"

class Image;
class Text;

class BotonSelectorVerboConsultaScript : public ComponentOf<BotonSelectorVerboConsultaScript> {
 public:
  static constexpr const char* kTypeName = "BotonSelectorVerboConsultaScript";
  static void describe(Binder<BotonSelectorVerboConsultaScript>& b);

  void goToVerb();

  Image* imgVerb = nullptr;
  Text* verbTxt = nullptr;
  // Under the name: its meaning in Spanish; and the flag shown on a false friend.
  Text* glosaTxt = nullptr;
  Object* falsoAmigo = nullptr;
  // Set when the button is cloned: a copy of the bank's record, sharing its tense list.
  Verbo verbo;
};

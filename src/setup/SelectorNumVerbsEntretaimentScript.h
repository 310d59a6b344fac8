#pragma once
// The count picker, second step of a training run: the learner picks how many questions the
// stage asks. Its count buttons wear the colour of the stage style chosen just before.

#include <cstdint>
#include <vector>

#include "platform/Component.h"

class Image;

class SelectorNumVerbsEntretaimentScript : public ComponentOf<SelectorNumVerbsEntretaimentScript> {
 public:
  static constexpr const char* kTypeName = "SelectorNumVerbsEntretaimentScript";
  static void describe(Binder<SelectorNumVerbsEntretaimentScript>& b);

  void screenOpened() override;

  void goToNum(std::int32_t option);
  void goBack();
  void goHome();

  std::vector<Image*> botones;
};

#pragma once
// The mode picker, first step of a training run: the learner picks the stage style (0 flat,
// 1 mountain) and goes on to the count picker.

#include <cstdint>

#include "platform/Component.h"

class SelectorUnoEntretaimentScript : public ComponentOf<SelectorUnoEntretaimentScript> {
 public:
  static constexpr const char* kTypeName = "SelectorUnoEntretaimentScript";
  static void describe(Binder<SelectorUnoEntretaimentScript>& b);

  void goToMode(std::int32_t option);
  void goBack();
};

#pragma once
// The mode picker, first step of a training run: the learner picks the stage style (0 flat,
// 1 mountain) and goes on to the count picker.

#include <cstdint>

#include "platform/Component.h"

class StageStylePicker : public ComponentOf<StageStylePicker> {
 public:
  static constexpr const char* kTypeName = "StageStylePicker";
  static void describe(Binder<StageStylePicker>& b);

  void pickStyle(std::int32_t option);
  void goBack();
};

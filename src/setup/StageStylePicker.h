#pragma once
// The mode picker, first step of a training run: the learner picks the stage style and goes
// on to the count picker.

#include <cstdint>

#include "platform/Component.h"

struct AppState;

class StageStylePicker : public ComponentOf<StageStylePicker> {
 public:
  static constexpr const char* kTypeName = "StageStylePicker";
  static void describe(Binder<StageStylePicker>& b);

  // `option` is the style's number in the layout: 0 flat, 1 mountain.
  void pickStyle(std::int32_t option);
  void goBack();

  AppState* state = nullptr;
};

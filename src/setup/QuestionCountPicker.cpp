#include "setup/QuestionCountPicker.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "shell/Palette.h"
#include "shell/ScreenNames.h"

namespace {
constexpr Color kFlatColour = kBrandBlue;
constexpr Color kMountainColour = kBrandPink;
}  // namespace

void QuestionCountPicker::screenOpened() {
  const Color color = state->stageStyle == StageStyle::Mountain ? kMountainColour : kFlatColour;
  for (Image* ring : countRings) ring->setColor(color);
}

void QuestionCountPicker::pickCount(std::int32_t option) {
  state->questionCount = option;
  runtime().openScreen(screen::kVerbTensePicker);
}

void QuestionCountPicker::goBack() {
  runtime().openScreen(screen::kStageStyle);
}

void QuestionCountPicker::goHome() {
  runtime().openScreen(screen::kHome);
}

void QuestionCountPicker::describe(Binder<QuestionCountPicker>& b) {
  b.field("countRings", &QuestionCountPicker::countRings)
      .field("state", &QuestionCountPicker::state)
      .handler("pickCount", &QuestionCountPicker::pickCount)
      .handler("goBack", &QuestionCountPicker::goBack)
      .handler("goHome", &QuestionCountPicker::goHome);
}

TEMPORA_COMPONENT(QuestionCountPicker)

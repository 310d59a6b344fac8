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
  Color color = Color::white();
  std::int32_t style = AppState::Instance().stageStyle;
  if (style == 1) {
    color = kMountainColour;
  } else if (style == 0) {
    color = kFlatColour;
  }
  for (Image* ring : countRings) ring->setColor(color);
}

void QuestionCountPicker::pickCount(std::int32_t option) {
  AppState::Instance().questionCount = option;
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
      .handler("pickCount", &QuestionCountPicker::pickCount)
      .handler("goBack", &QuestionCountPicker::goBack)
      .handler("goHome", &QuestionCountPicker::goHome);
}

TEMPORA_COMPONENT(QuestionCountPicker)

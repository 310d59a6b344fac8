#include "setup/StageStylePicker.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void StageStylePicker::pickStyle(std::int32_t option) {
  AppState::Instance().stageStyle = option;
  runtime().openScreen(screen::kQuestionCount);
}

void StageStylePicker::goBack() {
  runtime().openScreen(screen::kHome);
}

void StageStylePicker::describe(Binder<StageStylePicker>& b) {
  b.handler("pickStyle", &StageStylePicker::pickStyle)
      .handler("goBack", &StageStylePicker::goBack);
}

TEMPORA_COMPONENT(StageStylePicker)

#include "setup/StageStylePicker.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void StageStylePicker::pickStyle(std::int32_t option) {
  const std::optional<StageStyle> style = stageStyleFromNumber(option);
  if (!style) {
    runtime().log().error("StageStylePicker: no stage style has the number " +
                          std::to_string(option));
    return;
  }
  state->stageStyle = *style;
  runtime().openScreen(screen::kQuestionCount);
}

void StageStylePicker::goBack() {
  runtime().openScreen(screen::kHome);
}

void StageStylePicker::describe(Binder<StageStylePicker>& b) {
  b.field("state", &StageStylePicker::state)
      .handler("pickStyle", &StageStylePicker::pickStyle)
      .handler("goBack", &StageStylePicker::goBack);
}

TEMPORA_COMPONENT(StageStylePicker)

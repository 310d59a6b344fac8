#include "training/MistakesRun.h"

#include "model/AppState.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void startMistakesRun(Runtime& runtime, std::vector<Question> missed, std::int32_t style) {
  if (missed.empty()) return;
  AppState& game = AppState::Instance();
  game.questionCount = static_cast<std::int32_t>(missed.size());
  game.questionPool = std::move(missed);
  game.stageStyle = style;
  game.forTimedTest = false;
  runtime.openScreen(style == 0 ? screen::kFlatStage : screen::kMountainStage);
}

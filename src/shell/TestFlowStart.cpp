#include "shell/TestFlowStart.h"

#include "model/GameState.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void startTestFlow(Runtime& runtime) {
  GameState::Instance().TypeExamen = true;
  GameState::Instance().NumVerbos = 20;
  runtime.openScreen(screen::kSelectorVerbosScene);
}

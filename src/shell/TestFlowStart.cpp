#include "shell/TestFlowStart.h"

#include "model/AppState.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void startTestFlow(Runtime& runtime) {
  AppState::Instance().forTimedTest = true;
  AppState::Instance().questionCount = 20;
  runtime.openScreen(screen::kVerbTensePicker);
}

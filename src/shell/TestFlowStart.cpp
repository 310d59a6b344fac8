#include "shell/TestFlowStart.h"

#include "model/AppState.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void startTestFlow(Runtime& runtime, AppState& state) {
  state.forTimedTest = true;
  state.questionCount = 20;
  runtime.openScreen(screen::kVerbTensePicker);
}

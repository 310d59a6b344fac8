// The verb and tense picker's costs on its real layout and bank: question-set generation with
// every verb and every tense ticked (the longest list there is; the goal is under 2 ms), and
// the per-frame step that keeps the select-all toggles in line (goal: under 50 microseconds).

#include <benchmark/benchmark.h>

#include <string>

#include "model/AppState.h"
#include "platform/Toggle.h"
#include "setup/VerbTensePicker.h"
#include "support/BenchApp.h"

namespace {

struct Picker : BenchApp<> {
  Picker() {
    state.forTimedTest = true;
    open("VerbTensePicker");
    picker = runtime.root("Canvas")->findInTree<VerbTensePicker>();
  }
  void tickEverything() {
    for (auto* g :
         {&picker->auxiliaryVerbToggles, &picker->erVerbToggles, &picker->otherVerbToggles})
      for (Toggle* t : *g) t->setOn(true);
    for (Toggle* t : picker->tenseToggles) t->setOn(true);
  }
  VerbTensePicker* picker = nullptr;
};

void BM_GenerateEverythingTicked(benchmark::State& state) {
  Picker app;
  if (!app.picker) return state.SkipWithError("the picker did not open");
  app.tickEverything();
  // More than the bank gives, so generation ends with the warning panel and the screen stays.
  app.state.questionCount = 1'000'000;
  for (auto _ : state) {
    app.picker->confirmChoice();
    benchmark::DoNotOptimize(app.state.questionPool->data());
  }
  state.SetLabel(std::to_string(app.state.questionPool->size()) + " questions");
}
BENCHMARK(BM_GenerateEverythingTicked)->Unit(benchmark::kMicrosecond);

void BM_PickerFrameStep(benchmark::State& state) {
  Picker app;
  if (!app.picker) return state.SkipWithError("the picker did not open");
  app.tickEverything();
  // Every list read to its end each frame: the step costs most when everything is ticked.
  for (auto _ : state) app.picker->everyFrame(1.0f / 60.0f);
}
BENCHMARK(BM_PickerFrameStep)->Unit(benchmark::kMicrosecond);

void BM_PickerWholeFrame(benchmark::State& state) {
  Picker app;
  if (!app.picker) return state.SkipWithError("the picker did not open");
  app.tickEverything();
  app.picker->toggleVerbList();
  // The runtime's frame on the unfolded picker: the step, the scroll view, and placing.
  for (auto _ : state) app.runtime.frame(1.0f / 60.0f);
}
BENCHMARK(BM_PickerWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The verb and tense picker's costs on its real layout and bank: question-set generation with
// every verb and every tense ticked (the longest list there is; the goal is under 2 ms), and
// the per-frame step that keeps the select-all toggles in line (goal: under 50 microseconds).

#include <benchmark/benchmark.h>

#include <string>

#include "model/GameState.h"
#include "platform/Toggle.h"
#include "setup/SelectorVerbosScript.h"
#include "support/BenchApp.h"

namespace {

struct Picker : BenchApp<> {
  Picker() {
    GameState::Instance().TypeExamen = true;
    open("SelectorVerbosScene");
    picker = runtime.root("Canvas")->findInTree<SelectorVerbosScript>();
  }
  void tickEverything() {
    for (auto* g : {&picker->verbosAuxiliares, &picker->verbosEr, &picker->verbosResto})
      for (Toggle* t : *g) t->setOn(true);
    for (Toggle* t : picker->tiemposVerbales) t->setOn(true);
  }
  SelectorVerbosScript* picker = nullptr;
};

void BM_GenerateEverythingTicked(benchmark::State& state) {
  Picker app;
  if (!app.picker) return state.SkipWithError("the picker did not open");
  app.tickEverything();
  // More than the bank gives, so generation ends with the warning panel and the screen stays.
  GameState::Instance().NumVerbos = 1'000'000;
  for (auto _ : state) {
    app.picker->createExamen();
    benchmark::DoNotOptimize(GameState::Instance().PreguntasExamen->data());
  }
  state.SetLabel(std::to_string(GameState::Instance().PreguntasExamen->size()) + " questions");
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
  app.picker->toogleVerbos();
  // The runtime's frame on the unfolded picker: the step, the scroll view, and placing.
  for (auto _ : state) app.runtime.frame(1.0f / 60.0f);
}
BENCHMARK(BM_PickerWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

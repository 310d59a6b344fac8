// The training stages' costs on their real layouts and the real bank: one frame of a stage
// while it waits for an answer (goal: under 0.2 ms of CPU), and painting a question, both parts
// of the delayed step and the layout pass that follows (goal: under 1 ms). The mountain stage
// paints the dearer question: it reads the person in every tense of the verb.

#include <benchmark/benchmark.h>

#include <string>

#include "model/AppState.h"
#include "support/BenchApp.h"
#include "support/DiscardingLog.h"
#include "training/FlatStage.h"
#include "training/MountainStage.h"

namespace {

// Every marked line of être, every tense: 45 questions.
std::vector<Question> pool(const VerbBank& bank) {
  std::vector<Question> out;
  for (const Verb& v : bank.verbs)
    if (v.name == "être")
      for (const TenseTable& c : v.tenses())
        for (const std::string& line : c.lines)
          if (line.size() >= 3) out.push_back({c.tense, v.name, line});
  return out;
}

template <class Stage>
struct StageApp : BenchApp<DiscardingLog> {
  explicit StageApp(const char* screen) {
    state.questionPool = pool(context.bank);
    state.questionCount = 20;
    open(screen);
    runtime.frame(1.0f / 60.0f);
    runtime.layout();
    if (Object* canvas = runtime.root("Canvas")) stage = canvas->findInTree<Stage>();
  }
  Stage* stage = nullptr;
};

template <class Stage>
void frameWhileAsking(benchmark::State& state, const char* screen) {
  StageApp<Stage> app(screen);
  if (!app.stage || app.stage->records.empty())
    return state.SkipWithError("the stage did not paint");
  for (auto _ : state) app.runtime.frame(1.0f / 60.0f);
}

template <class Stage>
void paintQuestion(benchmark::State& state, const char* screen) {
  StageApp<Stage> app(screen);
  if (!app.stage || app.stage->records.empty())
    return state.SkipWithError("the stage did not paint");
  std::size_t painted = 0;
  for (auto _ : state) {
    app.stage->paintNewTarget(0);
    app.runtime.frame(1.0f / 60.0f);
    app.runtime.layout();
    // Each paint keeps its record; drop them now and then so the list stays small.
    if (++painted % 1024 == 0) {
      state.PauseTiming();
      app.stage->records.resize(1);
      state.ResumeTiming();
    }
  }
}

void BM_FlatFrameWhileAsking(benchmark::State& s) {
  frameWhileAsking<FlatStage>(s, "FlatStage");
}
void BM_MountainFrameWhileAsking(benchmark::State& s) {
  frameWhileAsking<MountainStage>(s, "MountainStage");
}
void BM_FlatPaintQuestion(benchmark::State& s) {
  paintQuestion<FlatStage>(s, "FlatStage");
}
void BM_MountainPaintQuestion(benchmark::State& s) {
  paintQuestion<MountainStage>(s, "MountainStage");
}

}  // namespace

BENCHMARK(BM_FlatFrameWhileAsking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MountainFrameWhileAsking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatPaintQuestion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MountainPaintQuestion)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

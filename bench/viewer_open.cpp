// Opening the conjugation viewer of the bank's largest verb (the most text over all its tenses):
// the layout cloned, the header set, a cell per tense filled and logged, then the first frame
// in which the cells colour their strips and everything is placed. The goal is under 5 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "model/GameState.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "reference/VisorVerboConsultaScript.h"
#include "support/BenchApp.h"
#include "support/DiscardingLog.h"

namespace {

const Verbo& largestVerb(const FichaFichaSciptableObject& bank) {
  const Verbo* largest = &bank.verbos.front();
  std::size_t most = 0;
  for (const Verbo& v : bank.verbos) {
    std::size_t bytes = 0;
    for (const Conjugacion& c : v.tenses())
      for (const std::string& line : c.tiempos) bytes += line.size();
    if (bytes > most) {
      most = bytes;
      largest = &v;
    }
  }
  return *largest;
}

void BM_OpenViewerOfTheLargestVerb(benchmark::State& state) {
  BenchApp<DiscardingLog> app;

  const Verbo& verb = largestVerb(app.context.bank);
  GameState::Instance().VerbSelected = verb;
  GameState::Instance().ActiveUserVerb = static_cast<std::int32_t>(verb.tipo);
  for (auto _ : state) {
    app.open("VisorVerboConsultaScene");
    app.runtime.frame(1.0f / 60.0f);
  }
  // What was measured has to be the whole viewer, not a screen that failed to open.
  auto* viewer = app.runtime.root("Canvas")->findInTree<VisorVerboConsultaScript>();
  if (!viewer || viewer->parentPrefab->children().size() != verb.tenses().size())
    state.SkipWithError("the viewer did not open with a cell per tense");
  state.SetLabel(verb.verbo + ", " + std::to_string(verb.tenses().size()) + " tenses");
}
BENCHMARK(BM_OpenViewerOfTheLargestVerb)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

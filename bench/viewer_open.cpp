// Opening the conjugation viewer of the bank's largest verb (the most text over all its tenses):
// the layout cloned, the header set, a cell per tense filled and logged, then the first frame
// in which the cells colour their strips and everything is placed. The goal is under 5 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "model/AppState.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "reference/VerbViewer.h"
#include "support/BenchApp.h"
#include "support/DiscardingLog.h"

namespace {

const Verb& largestVerb(const VerbBank& bank) {
  const Verb* largest = &bank.verbs.front();
  std::size_t most = 0;
  for (const Verb& v : bank.verbs) {
    std::size_t bytes = 0;
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines) bytes += line.size();
    if (bytes > most) {
      most = bytes;
      largest = &v;
    }
  }
  return *largest;
}

void BM_OpenViewerOfTheLargestVerb(benchmark::State& state) {
  BenchApp<DiscardingLog> app;

  const Verb& verb = largestVerb(app.context.bank);
  app.state.viewedVerb = verb;
  app.state.referenceGroup = verb.group;
  for (auto _ : state) {
    app.open("VerbViewer");
    app.runtime.frame(1.0f / 60.0f);
  }
  // What was measured has to be the whole viewer, not a screen that failed to open.
  auto* viewer = app.runtime.root("Canvas")->findInTree<VerbViewer>();
  if (!viewer || viewer->cellParent->children().size() != verb.tenses().size())
    state.SkipWithError("the viewer did not open with a cell per tense");
  state.SetLabel(verb.name + ", " + std::to_string(verb.tenses().size()) + " tenses");
}
BENCHMARK(BM_OpenViewerOfTheLargestVerb)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

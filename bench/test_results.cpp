// Speed of the timed test's marking and of the results screen: marking a whole test (twenty
// items, the grade, the review squares and the durable append), opening the results screen
// over histories of 10, 1,000 and 100,000 records (rows, averages and their log lines), and
// one durable append alone. The goal for opening the results over 100,000 records is 50 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "model/AppState.h"
#include "model/ConjugationLine.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "results/ResultsScreen.h"
#include "results/ResultsStore.h"
#include "support/BenchApp.h"
#include "support/BenchFolder.h"
#include "timedtest/TimedTest.h"

namespace {

// Counts the lines without keeping them: what is measured is the screen, not a log's storage.
class CountingLog : public Log {
 public:
  void write(Level, std::string_view) override { ++lines; }
  std::size_t lines = 0;
};

// The app headless over a store in a fresh folder of its own (TMPDIR chooses the disk, and the
// durable figures are only as durable as that disk).
using ResultsApp = BenchApp<CountingLog>;

std::vector<Question> twentyQuestions(const VerbBank& bank) {
  std::vector<Question> out;
  for (const Verb& v : bank.verbs)
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines)
        if (line.size() >= 3 && out.size() < 20) out.push_back({c.tense, v.name, line});
  return out;
}

// Handing in a test with 14 right answers; the screen is opened and filled outside the timing.
void BM_MarkATest(benchmark::State& state) {
  ResultsApp app;
  const auto questions = twentyQuestions(app.context.bank);
  for (auto _ : state) {
    state.PauseTiming();
    app.state.questionPool = questions;
    app.state.testSeconds = 900;
    app.open("TimedTest");
    auto* test = app.runtime.root("Canvas")->get<TimedTest>();
    // Typed as the learner would, item by item; the last one stays on the card, as hand-in
    // finds it.
    for (int i = 0; i < 20; ++i) {
      const Question& item = *test->run().item(i);
      test->answerField->setText(i < 14 ? DisplayForm(SplitConjugationLine(item.line).verbPart)
                                        : "");
      if (i < 19) test->nextItem();
    }
    state.ResumeTiming();
    test->handIn();
    app.runtime.frame(1.0f / 60.0f);  // the grade panel placed for its first drawing
  }
  const ResultsStore results(app.store);
  if (results.lastIndex(0) != static_cast<int>(state.iterations()))
    state.SkipWithError("not every test was recorded");
  else if (results.slot(0, ResultsStore::kEmptySlot).rfind("14,", 0) != 0)
    state.SkipWithError("the test was not marked 14/20");
}
BENCHMARK(BM_MarkATest)->Unit(benchmark::kMillisecond);

// Opening the results screen (rows, averages, one log line per record) and its first frame.
void BM_OpenResults(benchmark::State& state) {
  ResultsApp app;
  const int records = static_cast<int>(state.range(0));
  const int durations[] = {600, 900, 1200};
  app.store.transaction([&] {
    for (int i = 0; i < records; ++i)
      app.store.setString(
          std::to_string(i),
          std::to_string(i % 21) + "," + std::to_string(durations[i % 3]) + ",05/03/2021 18:42");
    app.store.setInt("lastIndex", records);
  });
  for (auto _ : state) {
    app.open("Results");
    app.runtime.frame(1.0f / 60.0f);
  }
  auto* screen = app.runtime.root("Canvas")->get<ResultsScreen>();
  if (!screen ||
      screen->rowParent->children().size() != static_cast<std::size_t>(std::min(records, 10)))
    state.SkipWithError("the results screen did not list the newest records");
  state.counters["records"] = records;
}
BENCHMARK(BM_OpenResults)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One durable append: the record and the counter in one committed transaction.
void BM_DurableAppend(benchmark::State& state) {
  ResultsApp app;
  ResultsStore store(app.store);
  for (auto _ : state) store.append("17,900,05/03/2021 18:42");
}
BENCHMARK(BM_DurableAppend)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return BenchFolder::benchmarkMain(argc, argv);
}

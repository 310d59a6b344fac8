// Speed of the bank checker on banks far larger than the bundled one: 25,000 verbs of seven
// tenses of six persons (goal: loaded and checked in under 2 s), the checker alone on it, 25,000
// verbs of one name, and one tense given 10,000 times. Each problem must cost one report.

#include <benchmark/benchmark.h>

#include <string>

#include "model/BankChecker.h"
#include "model/BankLoader.h"

namespace {

const char* const kTenses[] = {"PRÉSENT",           "PASSÉ_COMPOSÉ", "IMPARFAIT",
                               "PLUS_QUE_PARFAIT",  "FUTUR_SIMPLE",  "CONDITIONNEL",
                               "SUBJONCTIF_PRÉSENT"};
const char* const kPersons[] = {"je", "tu", "il", "nous", "vous", "ils"};

// A verb whose every line is sound: each tense gives each person a form of its own.
std::string verbText(const std::string& name, int tenses) {
  std::string out =
      "  - name: " + name + "\n    group: resto\n    picture: verb-x\n    es: x\n    tenses:\n";
  for (int t = 0; t < tenses; ++t) {
    out += "      " + std::string(kTenses[t % 7]) + ":\n";
    for (int p = 0; p < 6; ++p)
      out += "        - \"[" + std::string(kPersons[p]) + "] [" + name + "é" + std::to_string(t) +
             "x" + std::to_string(p) + "]\"\n";
  }
  return out;
}

std::string bankText(int verbs, bool oneName) {
  std::string out = "verbs:\n";
  for (int v = 0; v < verbs; ++v)
    out += verbText(oneName ? "verbe" : "verbe" + std::to_string(v), 7);
  return out;
}

void BM_LoadAndCheck25000Verbs(benchmark::State& state) {
  const std::string text = bankText(25000, false);
  std::size_t reports = 0;
  for (auto _ : state) {
    BankLocations where;
    const VerbBank bank = parseBank(text, "big.yaml", &where);
    reports = checkBank(bank, where, "").size();
  }
  state.counters["verbs"] = 25000;
  state.counters["lines"] = 25000 * 7 * 6;
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_LoadAndCheck25000Verbs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckOnly25000Verbs(benchmark::State& state) {
  BankLocations where;
  const VerbBank bank = parseBank(bankText(25000, false), "big.yaml", &where);
  std::size_t reports = 0;
  for (auto _ : state) reports = checkBank(bank, where, "").size();
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_CheckOnly25000Verbs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Check25000VerbsOfOneName(benchmark::State& state) {
  BankLocations where;
  const VerbBank bank = parseBank(bankText(25000, true), "one.yaml", &where);
  std::size_t reports = 0;
  for (auto _ : state) reports = checkBank(bank, where, "").size();
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_Check25000VerbsOfOneName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckOneTenseGiven10000Times(benchmark::State& state) {
  std::string text = "verbs:\n" + verbText("verbe", 7);
  const std::string present = verbText("verbe", 1);
  const std::string tense = present.substr(present.find("      PRÉSENT"));
  for (int i = 0; i < 10000; ++i) text += tense;
  BankLocations where;
  const VerbBank bank = parseBank(text, "repeated.yaml", &where);
  std::size_t reports = 0;
  for (auto _ : state) reports = checkBank(bank, where, "").size();
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_CheckOneTenseGiven10000Times)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// How long the app waits for its verb bank at start-up: the whole file, read and turned into
// records. The goal is well under 10 ms.
#include <benchmark/benchmark.h>

#include "model/BankLoader.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

void BM_LoadBundledBank(benchmark::State& state) {
  for (auto _ : state) {
    FichaFichaSciptableObject bank = loadBank(kBankPath);
    benchmark::DoNotOptimize(bank);
  }
  state.SetLabel("bundled bank");
}
BENCHMARK(BM_LoadBundledBank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

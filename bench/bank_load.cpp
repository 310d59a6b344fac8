// How long the app waits for its verb bank at start-up: the whole file, read and turned into
// records. The goal is well under 10 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "model/BankLoader.h"
#include "model/BankLoaderCache.h"
#include "platform/YamlItem.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

void BM_LoadBundledBank(benchmark::State& state) {
  for (auto _ : state) {
    VerbBank bank = loadBank(kBankPath);
    benchmark::DoNotOptimize(bank);
  }
  state.SetLabel("bundled bank");
}
BENCHMARK(BM_LoadBundledBank)->Unit(benchmark::kMillisecond);

// What a start reads once the bank's cache was made: the bank's text, hashed, and the records.
void BM_LoadBundledBankFromItsCache(benchmark::State& state) {
  const std::string cacheDir =
      std::filesystem::temp_directory_path() / ("bank-load-" + std::to_string(::getpid()));
  loadBankCached(kBankPath, cacheDir);
  for (auto _ : state) {
    VerbBank bank = loadBankCached(kBankPath, cacheDir);
    benchmark::DoNotOptimize(bank);
  }
  std::filesystem::remove_all(cacheDir);
  state.SetLabel("bundled bank, from its cache");
}
BENCHMARK(BM_LoadBundledBankFromItsCache)->Unit(benchmark::kMillisecond);

std::string bankText() {
  return readBankFile(kBankPath);
}

// The YAML alone, through each reader: libyaml reads a well-formed bank, yaml-cpp re-reads a
// malformed one for its messages.
void BM_BankYamlLibyaml(benchmark::State& state) {
  const std::string text = bankText();
  for (auto _ : state) benchmark::DoNotOptimize(YamlItem::parseQuickly(text));
  state.SetLabel("libyaml");
}
BENCHMARK(BM_BankYamlLibyaml)->Unit(benchmark::kMillisecond);

void BM_BankYamlYamlCpp(benchmark::State& state) {
  const std::string text = bankText();
  for (auto _ : state) benchmark::DoNotOptimize(YamlItem::parse(text));
  state.SetLabel("yaml-cpp");
}
BENCHMARK(BM_BankYamlYamlCpp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Speed of the preference store as the results store uses it: one durable append per marked
// test (each commit reaches the disk), and reading the whole history back.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/BenchFolder.h"
#include "support/StoredResults.h"

namespace {

// A store in a fresh folder of its own, removed afterwards.
class BenchStore {
 public:
  PreferenceStore& operator*() { return store_; }

 private:
  BenchFolder folder_{"prefs-bench"};
  RecordingLog log_;
  PreferenceStore store_{folder_.storePath(), log_};
};

const std::string kRecord = "17,900,05/03/2021 18:42";

void append(PreferenceStore& store) {
  const int k = store.getInt("lastIndex", 0);
  store.setString(std::to_string(k), kRecord);
  store.setInt("lastIndex", k + 1);
}

void BM_AppendInTransaction(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore& store = *bench;
  for (auto _ : state) store.transaction([&] { append(store); });
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendInTransaction)->Unit(benchmark::kMillisecond);

// Two commits, so two trips to the disk.
void BM_AppendWithoutTransaction(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore& store = *bench;
  for (auto _ : state) append(store);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendWithoutTransaction)->Unit(benchmark::kMillisecond);

void fillHistory(PreferenceStore& store) {
  store.transaction([&] {
    for (int i = 0; i < 1000; ++i) append(store);
  });
}

void readHistory(PreferenceStore& store) {
  const int last = store.getInt("lastIndex", 0);
  for (int k = last; k >= 0; --k)
    benchmark::DoNotOptimize(store.getString(std::to_string(k), "vacio"));
}

// The results screen reads every slot from "lastIndex" down to 0.
void BM_Read1000Keys(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore& store = *bench;
  fillHistory(store);
  for (auto _ : state) readHistory(store);
  state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_Read1000Keys)->Unit(benchmark::kMillisecond);

// The same reads under one transaction: one file lock for all of them instead of one each.
void BM_Read1000KeysInTransaction(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore& store = *bench;
  fillHistory(store);
  for (auto _ : state) store.transaction([&] { readHistory(store); });
  state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_Read1000KeysInTransaction)->Unit(benchmark::kMillisecond);

// Opening a store that holds that many results, as every start of the app does.
void BM_OpenStore(benchmark::State& state) {
  BenchFolder folder{"prefs-open"};
  RecordingLog log;
  writeStoredResults(folder.storePath(), static_cast<int>(state.range(0)));
  // Only the opening and a first read are timed; closing the store again is not.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<PreferenceStore> store(std::in_place, folder.storePath(), log);
    benchmark::DoNotOptimize(store->getInt("lastIndex", 0));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    store.reset();
  }
}
BENCHMARK(BM_OpenStore)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Closing it: a session that only read leaves the file as it was sealed; one that wrote (the
// second argument) checks the store once more before sealing it again.
void BM_CloseStore(benchmark::State& state) {
  BenchFolder folder{"prefs-close"};
  RecordingLog log;
  writeStoredResults(folder.storePath(), static_cast<int>(state.range(0)));
  int session = 0;
  for (auto _ : state) {
    std::optional<PreferenceStore> store(std::in_place, folder.storePath(), log);
    benchmark::DoNotOptimize(store->getInt("lastIndex", 0));
    if (state.range(1)) store->setInt("session", ++session);
    const auto start = std::chrono::steady_clock::now();
    store.reset();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_CloseStore)
    ->ArgsProduct({{0, 1000, 100000}, {0, 1}})
    ->ArgNames({"records", "wrote"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return BenchFolder::benchmarkMain(argc, argv);
}

// Speed of the preference store as the results store uses it: one durable append per marked
// test (each commit reaches the disk), and reading the whole history back.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/BenchFolder.h"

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

}  // namespace

int main(int argc, char** argv) {
  return BenchFolder::benchmarkMain(argc, argv);
}

// Speed of the answer field under a flood of text: a paste of 100,000 characters, a stuck key
// typing 100,000 characters one by one, and one letter followed by 100,000 accents. Each must
// cost time in line with what is typed (goal: 100,000 characters in under 50 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/InputField.h"
#include "platform/Object.h"

namespace {

constexpr int kCharacters = 100000;

struct Field {
  Field() : field(object.add(std::make_unique<InputField>())) {}
  Object object{"Field"};
  InputField& field;
};

void BM_PasteOfManyCharacters(benchmark::State& state) {
  std::string paste;
  for (int i = 0; i < kCharacters; ++i) paste += (i % 7 == 0) ? "é" : "a";
  for (auto _ : state) {
    Field f;
    f.field.insertAtCaret(paste);
    benchmark::DoNotOptimize(f.field.text());
  }
  state.counters["characters"] = kCharacters;
}
BENCHMARK(BM_PasteOfManyCharacters)->Unit(benchmark::kMillisecond);

void BM_CharactersTypedOneByOne(benchmark::State& state) {
  for (auto _ : state) {
    Field f;
    for (int i = 0; i < kCharacters; ++i) f.field.insertAtCaret(i % 7 == 0 ? "é" : "a");
    benchmark::DoNotOptimize(f.field.text());
  }
  state.counters["characters"] = kCharacters;
}
BENCHMARK(BM_CharactersTypedOneByOne)->Unit(benchmark::kMillisecond);

void BM_OneLetterAndManyAccents(benchmark::State& state) {
  std::string paste = "e";
  for (int i = 0; i < kCharacters; ++i) paste += "\xCC\x81";
  for (auto _ : state) {
    Field f;
    f.field.insertAtCaret(paste);
    benchmark::DoNotOptimize(f.field.text());
  }
  state.counters["characters"] = kCharacters + 1;
}
BENCHMARK(BM_OneLetterAndManyAccents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

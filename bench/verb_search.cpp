// Finding a verb at the bundled bank's size (bank) and at 1,000 verbs drafted from verbiste
// (1000): opening the picker and the -er verb list, one keystroke in their search fields
// (filtering alone, and with the layout pass of the frame; goal under 2 ms at 1,000 rows),
// generation with everything ticked and the picker's per-frame step,
// a scrolling frame of the unfolded picker at 1080x1920 (layout alone, and drawn in software;
// goal: a 60 fps frame, 16.7 ms), and the bank's load per verb (goal: no slower per verb than
// the 51-verb bank it grew from).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/AppState.h"
#include "model/BankLoader.h"
#include "platform/InputField.h"
#include "platform/ScrollView.h"
#include "platform/Toggle.h"
#include "platform/sdl/SdlRenderer.h"
#include "reference/ReferenceVerbList.h"
#include "setup/VerbTensePicker.h"
#include "support/BenchApp.h"
#include "support/BenchFolder.h"
#include "support/DiscardingLog.h"
#include "support/VerbisteBank.h"

namespace {

constexpr std::size_t kLargeBank = 1000;

// The assets folder for a run: the bundled one (0) or one around 1,000 verbs (1), made once.
std::string assetsFor(std::int64_t which) {
  if (which == 0) return TEMPORA_SOURCE_ASSETS;
  static BenchFolder folder("bench-verb-search");
  static const std::filesystem::path dir =
      std::filesystem::path(folder.storePath()).parent_path() / "assets";
  static const std::size_t verbs = verbiste::writeVerbisteAssets(dir, kLargeBank);
  if (verbs != kLargeBank) throw std::runtime_error("verbiste (french-conjugator) is needed");
  return dir.string();
}

const char* labelFor(std::int64_t which) {
  return which == 0 ? "bundled bank" : which == 1 ? "1,000 verbs" : "first 51 verbs";
}

// The bundled bank's first 51 verbs, the bank as it was before it grew to its present size.
std::string firstVerbsBank() {
  static BenchFolder folder("bench-first-verbs");
  static const std::string path = [] {
    std::ifstream in(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int verbs = 0; verbs <= 51 && at != std::string::npos; ++verbs)
      at = text.find("\n  - name:", at + 1);
    const std::string out =
        std::filesystem::path(folder.storePath()).replace_filename("verbs.yaml");
    std::ofstream(out) << text.substr(0, at == std::string::npos ? text.size() : at + 1);
    return out;
  }();
  return path;
}

using App = BenchApp<DiscardingLog>;

std::unique_ptr<App> appFor(benchmark::State& state) {
  auto app = std::make_unique<App>(nullptr, assetsFor(state.range(0)));
  state.SetLabel(std::string(labelFor(state.range(0))) + ", " +
                 std::to_string(app->context.bank.verbs.size()) + " verbs");
  return app;
}

VerbTensePicker& openPicker(App& app) {
  app.state.forTimedTest = true;
  app.open("VerbTensePicker");
  for (auto& r : app.runtime.roots())
    if (auto* c = r->findInTree<VerbTensePicker>()) return *c;
  throw std::runtime_error("no picker");
}

ReferenceVerbList& openVerbList(App& app) {
  app.state.referenceGroup = VerbGroup::Er;
  app.open("ReferenceVerbList");
  for (auto& r : app.runtime.roots())
    if (auto* c = r->findInTree<ReferenceVerbList>()) return *c;
  throw std::runtime_error("no verb list");
}

// One keystroke per iteration: a letter, then its backspace, over "le" (lever, se lever, ...).
void typeAlternately(benchmark::State& state, App& app, InputField& field, bool withLayout) {
  app.runtime.focus(&field);
  app.runtime.typeText("le");
  app.runtime.layout();
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      app.runtime.key(Key::Backspace);
    } else {
      app.runtime.typeText("v");
    }
    typed = !typed;
    if (withLayout) app.runtime.layout();
  }
}

void BM_OpenPicker(benchmark::State& state) {
  auto app = appFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(&openPicker(*app));
}
BENCHMARK(BM_OpenPicker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenVerbList(benchmark::State& state) {
  auto app = appFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(&openVerbList(*app));
}
BENCHMARK(BM_OpenVerbList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PickerKeystroke(benchmark::State& state) {
  auto app = appFor(state);
  VerbTensePicker& picker = openPicker(*app);
  typeAlternately(state, *app, *picker.searchField, state.range(1) != 0);
}
BENCHMARK(BM_PickerKeystroke)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"bank", "layout"})
    ->Unit(benchmark::kMicrosecond);

void BM_VerbListKeystroke(benchmark::State& state) {
  auto app = appFor(state);
  ReferenceVerbList& list = openVerbList(*app);
  typeAlternately(state, *app, *list.searchField, state.range(1) != 0);
}
BENCHMARK(BM_VerbListKeystroke)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"bank", "layout"})
    ->Unit(benchmark::kMicrosecond);

// The unfolded picker with every row shown, scrolled by a finger's step each frame.
void BM_PickerScrollFrame(benchmark::State& state) {
  auto app = appFor(state);
  VerbTensePicker& picker = openPicker(*app);
  picker.toggleVerbList();
  app->runtime.layout();
  const bool drawn = state.range(1) != 0;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SdlRenderer drawer(renderer, app->context.assets, app->log);
    if (drawn) drawer.drawForest(app->runtime.roots(), nullptr);
    float offset = 0;
    const float range = picker.listScroll->range();
    for (auto _ : state) {
      offset = offset + 24 > range ? 0 : offset + 24;
      picker.listScroll->setOffset(offset);
      app->runtime.layout();
      if (drawn) {
        drawer.drawForest(app->runtime.roots(), nullptr);
        SDL_RenderFlush(renderer);
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PickerScrollFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"bank", "drawn"})
    ->Unit(benchmark::kMillisecond);

// Generation with every verb and tense ticked, most rows hidden by a search: the longest list.
void BM_GenerateEverythingTicked(benchmark::State& state) {
  auto app = appFor(state);
  VerbTensePicker& picker = openPicker(*app);
  app->runtime.focus(picker.searchField);
  app->runtime.typeText("lev");
  for (auto* group :
       {&picker.auxiliaryVerbToggles, &picker.erVerbToggles, &picker.otherVerbToggles})
    for (Toggle* t : *group) t->setOn(true);
  // More than the bank gives, so generation ends with the warning panel and the screen stays.
  app->state.questionCount = 1'000'000;
  for (auto _ : state) {
    picker.confirmChoice();
    benchmark::DoNotOptimize(app->state.questionPool->data());
  }
  state.SetLabel(std::string(labelFor(state.range(0))) + ", " +
                 std::to_string(app->state.questionPool->size()) + " questions");
}
BENCHMARK(BM_GenerateEverythingTicked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The picker's per-frame step that keeps the select-all toggles in line, every row ticked.
void BM_PickerFrameStep(benchmark::State& state) {
  auto app = appFor(state);
  VerbTensePicker& picker = openPicker(*app);
  for (auto* group :
       {&picker.auxiliaryVerbToggles, &picker.erVerbToggles, &picker.otherVerbToggles})
    for (Toggle* t : *group) t->setOn(true);
  for (auto _ : state) picker.everyFrame(1.0f / 60.0f);
}
BENCHMARK(BM_PickerFrameStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The bank read and turned into records; the figure to compare is the time per verb.
void BM_LoadBank(benchmark::State& state) {
  const std::string path =
      state.range(0) == 2 ? firstVerbsBank() : assetsFor(state.range(0)) + "/bank/verbs.yaml";
  std::size_t verbs = 0;
  for (auto _ : state) {
    VerbBank bank = loadBank(path);
    verbs = bank.verbs.size();
    benchmark::DoNotOptimize(bank);
  }
  state.counters["per_verb_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(verbs) / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(labelFor(state.range(0))) + ", " + std::to_string(verbs) + " verbs");
}
BENCHMARK(BM_LoadBank)->Arg(2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

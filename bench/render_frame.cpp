// What drawing a screen costs on the software renderer: a frame in which nothing changed
// (skipped), a full redraw of a screen of about 60 labels and images with warm caches, and the
// first draw of that screen with cold caches (every label and picture rasterised), and a full
// redraw while motion runs (the screen fading in, a row popping, another pressed), and the
// window's own frame of the real home screen, drawn into the picture it keeps for the next
// screen's cross-fade and copied out; and the two longest screens scrolled by a finger's step
// each frame, the -er verb list and the picker with its verbs unfolded, laid out and drawn as the
// window draws them at 1080x1920 (goal: 8 ms a frame, 60 fps with room to spare).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "model/AppState.h"
#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutEngine.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/ScrollView.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlRenderer.h"
#include "reference/ReferenceVerbList.h"
#include "setup/VerbTensePicker.h"
#include "support/BenchApp.h"
#include "support/CountedAllocations.h"

namespace {

// Thirty rows, each a card with a picture and a label: 30 + 30 images, 30 labels.
std::string screenYaml() {
  std::ostringstream y;
  y << "objects:\n  - name: Canvas\n    components:\n      - {type: CanvasScaler}\n"
       "      - {type: Image, color: \"#FAF7F2\"}\n    children:\n";
  const char* pictures[] = {"emoji-book", "mark-right", "heart-full", "chevron-right"};
  for (int i = 0; i < 30; ++i) {
    int x = (i % 2) * 540 + 20, yy = (i / 2) * 125 + 20;
    y << "      - name: Row" << i << "\n        rect: {anchor: top-left, pos: [" << x << ", " << yy
      << "], size: [500, 110]}\n        components:\n"
         "          - {type: Image, picture: card, slice: 28}\n        children:\n"
         "          - name: Icon\n            rect: {anchor: left, pos: [16, 0], size: [80, 80]}\n"
         "            components:\n              - {type: Image, picture: "
      << pictures[i % 4] << ", preserveAspect: true}\n"
      << "          - name: Label\n            rect: {margins: [112, 10, 16, 10]}\n"
         "            components:\n              - {type: Text, text: \"Ligne "
      << i << " : <i>verbe</i> au présent\", size: 40, bold: " << (i % 3 == 0 ? "true" : "false")
      << ", minSize: 24}\n";
  }
  return y.str();
}

struct Fixture {
  AssetCatalog assets{TEMPORA_SOURCE_ASSETS};
  RecordingLog log;
  ComponentRegistry registry;
  LayoutLoader loader{registry, assets};
  ObjectForest roots = loader.loadText(screenYaml(), "bench screen");
  SurfaceHandle surface;
  RendererHandle renderer;

  Fixture(int w, int h) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    LayoutEngine::layout(roots, w, h);
  }
};

void BM_UnchangedFrame(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SdlRenderer drawer(f.renderer.get(), f.assets, f.log);
  // Nothing changes the forest between frames: one revision throughout.
  drawer.drawIfChanged(f.roots, 1, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(drawer.drawIfChanged(f.roots, 1, nullptr));
}
BENCHMARK(BM_UnchangedFrame)->Args({540, 960});

void BM_FullRedrawWarm(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SdlRenderer drawer(f.renderer.get(), f.assets, f.log);
  drawer.drawForest(f.roots, nullptr);
  for (auto _ : state) {
    drawer.drawForest(f.roots, nullptr);
    SDL_RenderFlush(f.renderer.get());
  }
}
BENCHMARK(BM_FullRedrawWarm)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_FirstDrawCold(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    SdlRenderer drawer(f.renderer.get(), f.assets, f.log);
    drawer.drawForest(f.roots, nullptr);
    SDL_RenderFlush(f.renderer.get());
  }
}
BENCHMARK(BM_FirstDrawCold)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// What a frame costs during the quarter second a screen fades in: every colour blended, one
// more fill over the whole screen, and a popping and a pressed row on top.
void BM_FrameWithMotion(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SdlRenderer drawer(f.renderer.get(), f.assets, f.log);
  Object& canvas = *f.roots.front();
  Motion motion;
  motion.start(Motion::Kind::ScreenFade, nullptr);
  motion.start(Motion::Kind::Pop, canvas.child(3));
  motion.advance(1.0f / 60.0f);
  drawer.drawForest(f.roots, nullptr, canvas.child(5), &motion);
  for (auto _ : state) {
    drawer.drawForest(f.roots, nullptr, canvas.child(5), &motion);
    SDL_RenderFlush(f.renderer.get());
  }
}
BENCHMARK(BM_FrameWithMotion)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The window's frame of the real home screen, drawn into the kept picture and copied out.
void BM_WindowFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  BenchApp<> app;
  app.runtime.setScreenSize(w, h);
  SdlRenderer drawer(renderer.get(), app.context.assets, app.log);
  app.open("Home");
  for (int i = 0; i < 30; ++i) app.runtime.frame(1.0f / 60.0f);
  drawer.draw(app.runtime);
  for (auto _ : state) {
    drawer.invalidate();
    drawer.draw(app.runtime);
    SDL_RenderFlush(renderer.get());
  }
}
BENCHMARK(BM_WindowFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The machine's load while a figure was taken: a shared machine's figures are read against it.
std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one.empty() ? "unknown" : one;
}

// A window-sized frame of `list` scrolled a finger's step (24 units) further each frame, back to
// the top at the end, so that every frame draws something new. Third argument: 1 with the cards
// kept at their size and tint, 0 with their slices stretched and tinted in every frame; fourth:
// 1 when frames go through a picture of their own as on a window's renderer, 0 when drawn
// straight into the software renderer's output.
void scrollAndDraw(benchmark::State& state, BenchApp<>& app, ScrollView* list) {
  if (!list) return state.SkipWithError("the screen has no scrolling list");
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool keeping = state.range(2) != 0;
  const bool framed = state.range(3) != 0;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  app.runtime.setScreenSize(w, h);
  for (int i = 0; i < 30; ++i) app.runtime.frame(1.0f / 60.0f);
  SdlRenderer drawer(renderer.get(), app.context.assets, app.log);
  drawer.setKeeping(keeping);
  drawer.setFramed(framed);
  drawer.draw(app.runtime);
  float offset = 0;
  std::int64_t skipped = 0;
  const std::uint64_t allocatedBefore = counted::allocations.load();
  for (auto _ : state) {
    offset = offset + 24 > list->range() ? 0 : offset + 24;
    list->setOffset(offset);
    app.runtime.markUiChanged();
    if (!drawer.draw(app.runtime)) ++skipped;
    SDL_RenderFlush(renderer.get());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      static_cast<double>(counted::allocations.load() - allocatedBefore) / frames;
  state.counters["cards_MB"] = static_cast<double>(drawer.cards().bytes()) / 1e6;
  state.counters["labels_MB"] = static_cast<double>(drawer.texts().bytes()) / 1e6;
  if (skipped > 0) return state.SkipWithError("a scrolled frame was not drawn");
  state.SetLabel(std::string(keeping ? "cards kept" : "cards stretched each frame") +
                 (framed ? ", through a frame" : "") + "; goal <= 8 ms a frame; load average " +
                 loadAverage());
}

void BM_ScrollingErList(benchmark::State& state) {
  BenchApp<> app;
  app.state.referenceGroup = VerbGroup::Er;
  app.open("ReferenceVerbList");
  auto* list = app.runtime.root("Canvas")->findInTree<ReferenceVerbList>();
  scrollAndDraw(state, app, list ? list->listScroll : nullptr);
}
BENCHMARK(BM_ScrollingErList)
    ->Args({1080, 1920, 1, 0})
    ->Args({1080, 1920, 1, 1})
    ->Args({1080, 1920, 0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ScrollingPickerUnfolded(benchmark::State& state) {
  BenchApp<> app;
  app.state.forTimedTest = true;
  app.open("VerbTensePicker");
  auto* picker = app.runtime.root("Canvas")->findInTree<VerbTensePicker>();
  if (picker) picker->toggleVerbList();
  scrollAndDraw(state, app, picker ? picker->listScroll : nullptr);
}
BENCHMARK(BM_ScrollingPickerUnfolded)
    ->Args({1080, 1920, 1, 0})
    ->Args({1080, 1920, 1, 1})
    ->Args({1080, 1920, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

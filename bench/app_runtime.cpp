// The app's own costs: process start to first drawn frame (drive mode), a frame in which
// nothing changed (per-frame components plus the skipped drawing), opening a screen, and the
// peak memory of a drive session.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/SdlRenderer.h"
#include "support/BenchApp.h"

namespace {

// Runs the binary in drive mode with the given commands; returns wall seconds.
double runDrive(const std::string& commands) {
  auto start = std::chrono::steady_clock::now();
  std::string cmd = "printf '" + commands + "' | " + TEMPORA_BINARY + " --drive > /dev/null";
  if (std::system(cmd.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartToFirstFrame(benchmark::State& state) {
  std::string shot = (std::filesystem::temp_directory_path() / "tempora-bench-first.png").string();
  for (auto _ : state) {
    double s = runDrive("screenshot " + shot + "\\nquit\\n");
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartAndQuit(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(runDrive("quit\\n"));
}
BENCHMARK(BM_StartAndQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

using HeadlessApp = BenchApp<>;

void BM_UnchangedFrame(benchmark::State& state) {
  HeadlessApp app;
  app.runtime.openScreen("Home");
  app.runtime.applyPendingScreen();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SdlRenderer drawer(renderer, app.context.assets, app.log);
  // Past the screen's opening motion, which redraws every frame while it runs.
  app.runtime.frame(0.5f);
  app.runtime.frame(1 / 60.f);
  drawer.draw(app.runtime);
  for (auto _ : state) {
    app.runtime.frame(1 / 60.f);
    benchmark::DoNotOptimize(drawer.draw(app.runtime));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenScreen(benchmark::State& state) {
  HeadlessApp app;
  app.runtime.openScreen("Home");
  app.runtime.applyPendingScreen();  // the layout is read once; later openings clone it
  for (auto _ : state) {
    app.runtime.openScreen("Home");
    app.runtime.applyPendingScreen();
  }
}
BENCHMARK(BM_OpenScreen)->Unit(benchmark::kMicrosecond);

void BM_OpenScreenFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<HeadlessApp>();
    state.ResumeTiming();
    app->runtime.openScreen("Home");
    app->runtime.applyPendingScreen();
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenScreenFirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

// Everything from loading the assets to the first frame drawn, inside one process (the window
// draws the same way; drive mode only draws for screenshots).
void BM_FirstFrameInProcess(benchmark::State& state) {
  for (auto _ : state) {
    auto app = std::make_unique<HeadlessApp>();
    app->runtime.openScreen("Home");
    app->runtime.applyPendingScreen();
    app->runtime.frame(1 / 60.f);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      SdlRenderer drawer(renderer, app->context.assets, app->log);
      benchmark::DoNotOptimize(drawer.draw(app->runtime));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrameInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak memory of a drive session that opens the home screen, shows the credits and draws it.
void BM_PeakMemory(benchmark::State& state) {
  std::string shot = (std::filesystem::temp_directory_path() / "tempora-bench-mem.png").string();
  for (auto _ : state) runDrive("tap @toggleInfo\\nscreenshot " + shot + "\\nquit\\n");
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Speech: the first utterance from request to audio ready (the engine's start included), a new
// line on a started engine, a repeat served from what was said before, the viewer opened with
// its transcriptions, and start-up to the first frame with the speech service present and
// absent, measured in the same run.

#include "platform/Speech.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "model/AppState.h"
#include "model/SpeechSettings.h"
#include "model/SpokenLine.h"
#include "platform/espeak/EspeakVoice.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/BenchApp.h"
#include "support/DiscardingLog.h"

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The engine starts once per process, so each first utterance is measured in a fresh child.
double firstUtteranceInChild() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    RecordingLog log;
    EspeakVoice voice(log);
    auto start = std::chrono::steady_clock::now();
    const SpeechAudio* audio = voice.synthesize("nous avons parlé", Speech::kNormalSpeed);
    double ms = audio ? millisecondsSince(start) : -1;
    (void)!write(fds[1], &ms, sizeof ms);
    _exit(0);
  }
  close(fds[1]);
  double ms = -1;
  (void)!read(fds[0], &ms, sizeof ms);
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return ms;
}

void BM_FirstUtteranceWithEngineStart(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(firstUtteranceInChild() / 1000.0);
}
BENCHMARK(BM_FirstUtteranceWithEngineStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Every spoken line of the bank, each said once on a started engine.
void BM_NewLineOnStartedEngine(benchmark::State& state) {
  BenchApp<DiscardingLog> app;
  std::vector<std::string> texts;
  for (const Verb& v : app.context.bank.verbs)
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines)
        if (std::string text = SpokenLine(line); !text.empty()) texts.push_back(text);
  RecordingLog log;
  EspeakVoice voice(log);
  voice.synthesize("je", 1);
  std::size_t next = 0;
  float speed = Speech::kNormalSpeed;
  for (auto _ : state) {
    // Past the end the lines come again at the other speed, so none is a repeat.
    if (next == texts.size()) {
      next = 0;
      speed = speed == Speech::kNormalSpeed ? Speech::kSlowSpeed : 0.85f;
    }
    benchmark::DoNotOptimize(voice.synthesize(texts[next++], speed));
  }
  state.counters["lines"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_NewLineOnStartedEngine)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_CachedRepeat(benchmark::State& state) {
  RecordingLog log;
  EspeakVoice voice(log);
  voice.synthesize("nous avons parlé", Speech::kNormalSpeed);
  for (auto _ : state)
    benchmark::DoNotOptimize(voice.synthesize("nous avons parlé", Speech::kNormalSpeed));
}
BENCHMARK(BM_CachedRepeat)->Unit(benchmark::kMicrosecond);

// Opening the viewer of a verb with eight tenses, with "Prononciation" off (0) and on (1); on,
// every line is transcribed anew (a fresh transcriber each time, the engine already started).
void BM_ViewerOpenWithPronunciation(benchmark::State& state) {
  DiscardingLog engineLog;
  EspeakVoice voice(engineLog);
  voice.phonemes("je");
  const bool on = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    RecordingSpeech speech(&voice);
    auto app = std::make_unique<BenchApp<DiscardingLog>>(&speech);
    SpeechSettings(app->store).setPronunciationShown(on);
    for (const Verb& v : app->context.bank.verbs)
      if (v.name == "avoir") app->state.viewedVerb = v;
    app->state.referenceGroup = VerbGroup::Auxiliary;
    state.ResumeTiming();
    app->open("VerbViewer");
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ViewerOpenWithPronunciation)
    ->ArgName("pronunciation")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// From loading the assets to the first frame drawn, in one process, with the speech service
// (engine and all) given to the runtime (1) or not (0). The iterations alternate so that a
// busy machine weighs on both alike.
void BM_FirstFrame(benchmark::State& state) {
  bool withSpeech = state.range(0) == 1;
  DiscardingLog engineLog;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<EspeakVoice> engine;
    std::unique_ptr<RecordingSpeech> speech;
    if (withSpeech) {
      engine = std::make_unique<EspeakVoice>(engineLog);
      speech = std::make_unique<RecordingSpeech>(engine.get(), true);
    }
    auto app = std::make_unique<BenchApp<DiscardingLog>>(speech.get());
    app->open("Home");
    app->runtime.frame(1 / 60.f);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      SdlRenderer drawer(renderer, app->context.assets, app->log);
      benchmark::DoNotOptimize(drawer.draw(app->runtime));
    }
    state.SetIterationTime(millisecondsSince(start) / 1000.0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    app.reset();
  }
}
BENCHMARK(BM_FirstFrame)
    ->ArgName("speech")
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The drive binary to its first screenshot, with and without --speech, interleaved.
void BM_DriveFirstFrame(benchmark::State& state) {
  std::string shot = (std::filesystem::temp_directory_path() / "tempora-bench-speech.png").string();
  std::string cmd = "printf 'screenshot " + shot + "\\nquit\\n' | " + TEMPORA_BINARY + " --drive" +
                    (state.range(0) ? " --speech" : "") + " > /dev/null";
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the drive run failed");
    state.SetIterationTime(millisecondsSince(start) / 1000.0);
  }
}
BENCHMARK(BM_DriveFirstFrame)
    ->ArgName("speech")
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

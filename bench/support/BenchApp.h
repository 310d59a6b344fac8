#pragma once
// The app headless for benchmarks: the real layouts and bank, the platform's test doubles, a
// 1080 x 1920 screen and a preference store in a fresh folder of its own. `LogT` is the log
// the screens write to: a benchmark whose screens log a lot keeps none of it, so that what is
// measured is the screen and not a log's storage.

#include <string>

#include "app/App.h"
#include "app/AppContext.h"
#include "model/AppState.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "support/BenchFolder.h"

template <class LogT = RecordingLog>
class BenchApp {
 private:
  // First in, last out: the folder outlives the store that keeps its file there.
  BenchFolder folder_{"bench-app"};

 public:
  // `speech`: the speech service the screens get (none: the runtime's silent one). `assetsDir`:
  // the bundled assets and bank, or another assets folder with its bank (a bank at scale).
  explicit BenchApp(Speech* speech = nullptr, const std::string& assetsDir = TEMPORA_SOURCE_ASSETS)
      : context(assetsDir, assetsDir + "/bank/verbs.yaml",
                PublisherSettings{"https://tempora-app.example/"}),
        app(context, AppServices{random, clock, log, sound, browser, device, display, nullptr,
                                 folder_.storePath(), speech}),
        store(app.store()),
        state(app.state()),
        runtime(app.runtime()) {}
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

  // Opens a screen as a route would, with its opening handlers run.
  void open(const std::string& screen) {
    runtime.openScreen(screen);
    runtime.applyPendingScreen();
  }

  SeededRandom random{1};
  FixedClock clock{LocalTime{2021, 3, 5, 18, 42, 0}};
  LogT log;
  RecordingSoundPlayer sound;
  RecordingBrowser browser;
  FixedDevice device{"Desktop", 1080, 1920};
  RecordingDisplay display;
  AppContext context;
  App app;
  PreferenceStore& store;
  AppState& state;  // this app's own choices between screens
  Runtime& runtime;
};

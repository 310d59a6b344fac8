#include "app/WindowMode.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <random>

#include "app/SpeechEngineChoice.h"
#include "model/GameState.h"
#include "platform/Log.h"
#include "platform/PictureSizes.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/SpeechEngine.h"
#include "platform/sdl/Host.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlPictureSizes.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlSpeech.h"
#include "platform/sdl/SdlWindowApp.h"
#include "shell/ScreenNames.h"
#include "shell/ScreenNames.h"

namespace {

// Everything the window's turns use, in one object the host keeps for as long as it runs
// turns (a browser page runs them after start-up has returned).
struct WindowSession {
  WindowSession(std::unique_ptr<AppContext> owned, const AppOptions& options)
      : context(std::move(owned)),
        log(host::makeLog()),
        random(options.seed.value_or(std::random_device{}())),
        sound(context->assets, *log),
        // The engine starts on the first utterance, never on the way to the first frame.
        speechEngine(makeSpeechEngine(*log)),
        speech(speechEngine ? std::make_unique<SdlSpeech>(*speechEngine, sound) : nullptr),
        systemBrowser(*log),
        browser(systemBrowser, *log),
        device(options.model, window.width, window.height),
        display(options.fullscreen, *log),
        store(host::storeFolder(*log) + "prefs.db", *log),
        pictureSizes(context->assets, *log),
        runtime(RuntimeServices{&random, &clock, log.get(), &sound, &browser, &device, &display,
                                &store, speech.get()},
                context->screens),
        app(*log) {
    setPictureSizes(&pictureSizes);
  }
  ~WindowSession() {
    app.close();
    setPictureSizes(nullptr);
  }

  std::unique_ptr<AppContext> context;
  std::unique_ptr<Log> log;
  SeededRandom random;
  SystemClock clock;
  SdlSoundPlayer sound;
  std::unique_ptr<SpeechEngine> speechEngine;
  std::unique_ptr<Speech> speech;
  SdlBrowser systemBrowser;
  HttpsOnlyBrowser browser;
  SdlWindowOptions window;
  SdlDevice device;
  SdlDisplay display;
  PreferenceStore store;
  SdlPictureSizes pictureSizes;
  Runtime runtime;
  SdlWindowApp app;
};

}  // namespace

int runWindowApp(std::unique_ptr<AppContext> context, const AppOptions& options) {
  auto session = std::make_shared<WindowSession>(std::move(context), options);
  GameState::Instance();
  SdlWindowOptions& window = session->window;
  window.startedAt = options.startedAt;
  window.device = &session->device;
  window.display = &session->display;
  window.textInputWanted = host::textInput();
  if (options.sizeGiven) {
    window.width = options.width;
    window.height = options.height;
  }
  Runtime& runtime = session->runtime;
  runtime.setScreenSize(session->device.screenWidth(), session->device.screenHeight());
  runtime.openScreen(screen::kMainScene);
  runtime.applyPendingScreen();
  if (runtime.screenName().empty()) {
    // The runtime has logged why; a window with nothing in it would only puzzle the learner.
    std::cerr << "tempora: cannot open the home screen; see the log above\n";
    return 1;
  }
  if (int status = session->app.open(runtime, session->context->assets, window); status != 0) return status;
  SdlWindowApp& app = session->app;
  const PreferenceStore& store = session->store;
  return host::runTurns(app, store, std::move(session));
}

#include "app/WindowMode.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "app/SpeechEngineChoice.h"
#include "model/GameState.h"
#include "platform/PictureSizes.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/SpeechEngine.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlLog.h"
#include "platform/sdl/SdlPictureSizes.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlSpeech.h"
#include "platform/sdl/SdlWindowApp.h"
#include "shell/ScreenNames.h"

namespace {

// The learner's results live in the per-user data folder the platform gives the app.
std::string storePath(Log& log) {
  char* base = SDL_GetPrefPath("Tempora", "Tempora");
  std::string dir;
  if (base) {
    dir = base;
    SDL_free(base);
  } else {
    log.error(std::string("No per-user data folder (") + SDL_GetError() +
              "); results go beside the app");
    dir = std::filesystem::current_path().string() + "/";
  }
  return dir + "prefs.db";
}

}  // namespace

int runWindowApp(AppContext& context, const AppOptions& options) {
  SdlLog log;
  SeededRandom random(options.seed.value_or(std::random_device{}()));
  SystemClock clock;
  SdlSoundPlayer sound(context.assets, log);
  // The engine starts on the first utterance, never on the way to the first frame.
  std::unique_ptr<SpeechEngine> speechEngine = makeSpeechEngine(log);
  std::unique_ptr<Speech> speech;
  if (speechEngine) speech = std::make_unique<SdlSpeech>(*speechEngine, sound);
  SdlBrowser systemBrowser(log);
  HttpsOnlyBrowser browser(systemBrowser, log);
  SdlWindowOptions window;
  SdlDevice device(options.model, window.width, window.height);
  SdlDisplay display(options.fullscreen, log);
  PreferenceStore store(storePath(log), log);
  SdlPictureSizes pictureSizes(context.assets, log);
  setPictureSizes(&pictureSizes);

  Runtime runtime(RuntimeServices{&random, &clock, &log, &sound, &browser, &device, &display,
                                  &store, speech.get()},
                  context.screens);
  GameState::Instance();
  window.startedAt = options.startedAt;
  window.device = &device;
  window.display = &display;
  if (options.sizeGiven) {
    window.width = options.width;
    window.height = options.height;
  }
  runtime.setScreenSize(device.screenWidth(), device.screenHeight());
  runtime.openScreen(screen::kMainScene);
  runtime.applyPendingScreen();
  if (runtime.screenName().empty()) {
    // The runtime has logged why; a window with nothing in it would only puzzle the learner.
    std::cerr << "tempora: cannot open the home screen; see the log above\n";
    setPictureSizes(nullptr);
    return 1;
  }
  SdlWindowApp app(log);
  int status = app.run(runtime, context.assets, window);
  setPictureSizes(nullptr);
  return status;
}

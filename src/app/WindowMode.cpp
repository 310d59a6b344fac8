#include "app/WindowMode.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "app/App.h"
#include "app/SpeechEngineChoice.h"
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
  SdlBrowser browser(log);
  SdlWindowOptions window;
  if (options.sizeGiven) {
    window.width = options.width;
    window.height = options.height;
  }
  SdlDevice device(options.model, window.width, window.height);
  SdlDisplay display(options.fullscreen, log);
  SdlPictureSizes pictureSizes(context.assets, log);
  App app(context, AppServices{random, clock, log, sound, browser, device, display, &pictureSizes,
                               storePath(log), speech.get()});
  window.startedAt = options.startedAt;
  window.device = &device;
  window.display = &display;
  if (!app.start()) {
    // The runtime has logged why; a window with nothing in it would only puzzle the learner.
    std::cerr << "tempora: cannot open the home screen; see the log above\n";
    return 1;
  }
  SdlWindowApp windowApp(log);
  return windowApp.run(app.runtime(), context.assets, window);
}

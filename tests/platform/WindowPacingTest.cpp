// A window drawn by SDL's software renderer, whose presents return at once, still draws a
// moving screen no faster than the display shows it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/AssetCatalog.h"
#include "platform/sdl/SdlWindowApp.h"
#include "support/TestApp.h"

TEST(WindowPacing, SoftwareFramesOfAMovingScreenWaitForTheDisplay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SdlWindowOptions options;
  options.softwareRenderer = true;
  TestApp app;
  app.open("Home");
  RecordingLog log;
  SdlWindowApp window(log);
  ASSERT_EQ(window.open(app.runtime, assets, options), 0);
  window.show();
  constexpr int kTurns = 7;
  const auto start = std::chrono::steady_clock::now();
  for (int turn = 0; turn < kTurns; ++turn) {
    app.runtime.markUiChanged();  // something moves: every turn draws
    window.handleEvents();
    window.frame();
    window.waitForNextTurn(window.present());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // At most a frame of a 60 Hz display per turn, less the first turn's head start: a loop that
  // took the renderer's word for vsync would run these in a millisecond or two.
  EXPECT_GE(seconds, (kTurns - 1) * 0.9 / 60) << "the loop did not wait between frames";
  window.close();
  unsetenv("SDL_VIDEODRIVER");
}

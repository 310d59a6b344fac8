// The window's first picture, drawn on a thread of its own while the renderer starts, is the
// screen as the main thread would draw it, and it is shown only while it still is the screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/AssetCatalog.h"
#include "platform/sdl/EarlyFrame.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlWindowApp.h"
#include "support/SurfacePixels.h"
#include "support/TestApp.h"

namespace {

bool firstFrameLogged(const RecordingLog& log) {
  for (const auto& [level, line] : log.lines)
    if (line.rfind("first frame shown", 0) == 0) return true;
  return false;
}

}  // namespace

TEST(EarlyFrame, DrawsTheScreenAsTheMainThreadDoes) {
  TestApp app;
  app.open("Home");
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  EarlyFrame early(app.runtime, assets, 540, 960);
  RecordingLog log;
  SDL_Surface* picture = early.take(log);
  ASSERT_TRUE(picture);
  EXPECT_EQ(early.screenSerial(), app.runtime.screenSerial());
  EXPECT_EQ(early.revision(), app.runtime.uiRevision());

  RecordingLog mainLog;
  SdlScreenshot shot(assets, mainLog);
  SDL_Surface* drawn =
      shot.capture(app.runtime.roots(), nullptr, 540, 960, nullptr, &app.runtime.motion());
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(rgbaBytes(picture) == rgbaBytes(drawn));
  EXPECT_TRUE(log.lines.empty());
}

// On SDL's off-screen display, asked for by name, with the software renderer (which presents
// through a plain surface, no GL behind the window's pixels).
TEST(EarlyFrame, IsTheFirstFrameOnlyWhileTheScreenIsAsItWasDrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SdlWindowOptions options;
  options.softwareRenderer = true;
  options.vsync = false;
  for (bool changedMeanwhile : {false, true}) {
    SCOPED_TRACE(changedMeanwhile ? "changed before the window showed" : "unchanged");
    TestApp app;
    app.open("Home");
    auto early = std::make_unique<EarlyFrame>(app.runtime, assets, options.width, options.height);
    RecordingLog log;
    SdlWindowApp window(log);
    ASSERT_EQ(window.open(app.runtime, assets, options, std::move(early)), 0);
    if (changedMeanwhile) app.runtime.markUiChanged();
    window.show();
    EXPECT_EQ(firstFrameLogged(log), !changedMeanwhile);
    // Either way the window's renderer draws its own frame on the next turn.
    window.frame();
    EXPECT_TRUE(window.present());
    EXPECT_TRUE(firstFrameLogged(log));
    window.close();
  }
  unsetenv("SDL_VIDEODRIVER");
}

// A screenshot is written as PNG, or as BMP for a name ending in ".bmp", and either file reads
// back with the pixels drawn; a file that cannot be written is logged and reported.

#include <gtest/gtest.h>

#include <string>

#include "platform/AssetCatalog.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlScreenshot.h"
#include "support/SurfacePixels.h"
#include "support/TestApp.h"

TEST(SdlScreenshot, TheHomeScreenWrittenAsPngOrBmpReadsBackWithThePixelsDrawn) {
  TestApp app;
  app.open("Home");
  app.frame();
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  RecordingLog log;
  SdlScreenshot shot(assets, log);
  SDL_Surface* drawn = shot.capture(app.runtime.roots(), nullptr, 360, 640);
  ASSERT_TRUE(drawn);
  const std::string pixels = rgbaBytes(drawn);
  ScratchFolder folder("screenshot");
  ASSERT_FALSE(folder.path.empty());

  struct Case {
    const char* name;
    bool bmp;
  } cases[] = {{"home.png", false},
               {"home.bmp", true},
               {"HOME.BMP", true},
               {"home.bmp.png", false},
               {"home", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder.path / c.name).string();
    ASSERT_TRUE(SdlScreenshot::saveFile(drawn, path, log));
    SurfaceHandle back;
    if (c.bmp) {
      back.reset(SDL_LoadBMP(path.c_str()));
    } else {
      PngRead read = readPng(path);
      EXPECT_EQ(read.error, "");
      back = std::move(read.surface);
    }
    ASSERT_TRUE(back) << SDL_GetError();
    EXPECT_EQ(back->w, 360);
    EXPECT_EQ(back->h, 640);
    EXPECT_TRUE(rgbaBytes(back.get()) == pixels);
  }
  EXPECT_TRUE(log.lines.empty());

  for (const char* name : {"x.png", "x.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = (folder.path / "no-such-folder" / name).string();
    EXPECT_FALSE(SdlScreenshot::saveFile(drawn, path, log));
  }
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(
      log.lines[1].second.rfind("screenshot cannot be saved to " +
                                    (folder.path / "no-such-folder" / "x.bmp").string() + ": ",
                                0),
      0u);
}

// SVG pictures rasterised through the disk cache: a picture read back from the cache has
// exactly the pixels the rasteriser gave, and needs no rasteriser; without the rasteriser's
// library pictures are not drawn, said once in the log, and nothing breaks.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/SdlImageLibrary.h"
#include "platform/sdl/SvgDocument.h"
#include "platform/sdl/SvgRasteriser.h"
#include "support/ScratchFolder.h"
#include "support/SurfacePixels.h"

namespace {

std::string textOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kNoLibrary = "libSDL2_image-missing-for-this-test.so.0";

}  // namespace

TEST(SvgRasteriser, EveryBundledPictureReadsBackFromTheCacheAsItWasRasterised) {
  ScratchFolder scratch("svg-rasteriser");
  ASSERT_FALSE(scratch.path.empty());
  RasterDiskCache cache(scratch.path.string());
  SvgRasteriser direct(nullptr, SdlImageLibrary::standard());
  SvgRasteriser cold(&cache, SdlImageLibrary::standard());
  SdlImageLibrary none(kNoLibrary);
  SvgRasteriser warm(&cache, none);
  RecordingLog log;
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TEMPORA_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".svg") continue;
    SvgDocument doc(textOf(entry.path()));
    // Its own size, and a stretched one.
    for (auto [w, h] : {std::pair{37, 37}, std::pair{120, 45}}) {
      SCOPED_TRACE(entry.path().string() + " at " + std::to_string(w) + "x" + std::to_string(h));
      const std::string svg = doc.sizedTo(w, h);
      Rasterised before = direct.rasterise(svg, w, h, log);
      ASSERT_TRUE(before.surface) << before.error;
      Rasterised written = cold.rasterise(svg, w, h, log);
      Rasterised readBack = warm.rasterise(svg, w, h, log);
      EXPECT_TRUE(samePixels(written.surface.get(), before.surface.get()));
      EXPECT_TRUE(samePixels(readBack.surface.get(), before.surface.get()));
    }
    ++seen;
  }
  EXPECT_GT(seen, 30);
  EXPECT_TRUE(log.lines.empty());
}

TEST(SvgRasteriser, WithoutItsLibraryNothingIsRasterisedAndTheLogSaysSoOnce) {
  SdlImageLibrary none(kNoLibrary);
  RecordingLog log;
  EXPECT_FALSE(none.functions(log));
  EXPECT_FALSE(none.functions(log));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, "error");
  EXPECT_EQ(log.lines[0].second.rfind("SVG pictures are not drawn: ", 0), 0u);

  // Pictures, rounded corners and all: none is drawn, and no more is said.
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  SvgRasteriser rasteriser(nullptr, none);
  RecordingLog drawLog;
  PictureCache pictures(renderer.get(), assets, drawLog, rasteriser);
  for (int frame = 1; frame <= 3; ++frame) {
    for (const char* name : {"circle", "card", "check", "icon-home"})
      EXPECT_FALSE(pictures.get({name}, 40, 40, frame).texture) << name;
    EXPECT_FALSE(pictures.roundedSquare(8, frame).texture);
  }
  EXPECT_TRUE(drawLog.lines.empty());
}

TEST(SvgRasteriser, APictureInTheCacheIsDrawnEvenWithoutTheLibrary) {
  ScratchFolder scratch("svg-rasteriser");
  ASSERT_FALSE(scratch.path.empty());
  RasterDiskCache cache(scratch.path.string());
  RecordingLog log;
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  {
    SvgRasteriser cold(&cache, SdlImageLibrary::standard());
    PictureCache pictures(renderer.get(), assets, log, cold);
    ASSERT_TRUE(pictures.get({"circle"}, 40, 40, 1).texture);
  }
  SdlImageLibrary none(kNoLibrary);
  SvgRasteriser warm(&cache, none);
  PictureCache pictures(renderer.get(), assets, log, warm);
  PictureTexture circle = pictures.get({"circle"}, 40, 40, 1);
  EXPECT_TRUE(circle.texture);
  EXPECT_EQ(circle.w, 40);
  EXPECT_FALSE(pictures.get({"circle"}, 41, 40, 1).texture) << "a size never rasterised";
  EXPECT_EQ(log.lines.size(), 1u) << "the library's absence, once";
}

// PNG pictures decode to the pixels SDL2_image gave for them, and a cut or damaged file gives a
// reason instead of a picture, for the decoder, the picture sizes and the picture cache alike;
// a surface written as PNG reads back with the same pixels.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlPictureSizes.h"
#include "support/ScratchFolder.h"
#include "support/SurfacePixels.h"

namespace {

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path firstBundledPng() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TEMPORA_SOURCE_ASSETS))
    if (entry.path().extension() == ".png") return entry.path();
  return {};
}

// A bundled PNG spoilt in the ways a file gets spoilt: cut at various places, a byte of its
// picture data or of its header changed, something else under its name.
struct Spoilt {
  const char* name;
  std::string bytes;
  bool sizeInHeader;  // the header still says 160 x 160
};
std::vector<Spoilt> spoiltCopies() {
  const std::string good = fileBytes(firstBundledPng());
  auto changed = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    return bytes;
  };
  return {
      {"empty", "", false},
      {"signature only", good.substr(0, 8), false},
      {"cut in its header", good.substr(0, 20), false},
      {"cut after its header", good.substr(0, 33), true},
      {"cut in its picture data", good.substr(0, good.size() / 2), true},
      {"its bit depth changed", changed(24), true},
      {"a byte of the picture data changed", changed(good.size() / 2), true},
      {"not a PNG", "GIF89a and the rest of something else", false},
  };
}

}  // namespace

TEST(PngFile, EveryBundledPictureDecodesToThePixelsSdlImageGave) {
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TEMPORA_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".png") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    SurfaceHandle before{IMG_Load(path.c_str())};
    ASSERT_TRUE(before);
    PngRead read = readPng(path);
    ASSERT_TRUE(read.surface) << read.error;
    ASSERT_EQ(read.surface->w, before->w);
    ASSERT_EQ(read.surface->h, before->h);
    EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(read.surface->format->format),
              SDL_ISPIXELFORMAT_ALPHA(before->format->format));
    EXPECT_TRUE(rgbaBytes(read.surface.get()) == rgbaBytes(before.get()));
    ++seen;
  }
  EXPECT_GT(seen, 50);
}

TEST(PngFile, ACutOrDamagedFileGivesAReasonAndNoPicture) {
  ScratchFolder folder("png-file");
  ASSERT_FALSE(folder.path.empty());
  for (const Spoilt& c : spoiltCopies()) {
    SCOPED_TRACE(c.name);
    const auto path = folder.path / "spoilt.png";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    PngRead read = readPng(path.string());
    EXPECT_FALSE(read.surface);
    EXPECT_FALSE(read.error.empty());
  }
  // Without its end chunk a file still holds every pixel: it is drawn as it is.
  const std::string good = fileBytes(firstBundledPng());
  std::ofstream(folder.path / "no-end.png", std::ios::binary) << good.substr(0, good.size() - 12);
  PngRead noEnd = readPng((folder.path / "no-end.png").string());
  PngRead whole = readPng(firstBundledPng().string());
  ASSERT_TRUE(noEnd.surface && whole.surface);
  EXPECT_TRUE(rgbaBytes(noEnd.surface.get()) == rgbaBytes(whole.surface.get()));

  PngRead missing = readPng((folder.path / "missing.png").string());
  EXPECT_FALSE(missing.surface);
  EXPECT_FALSE(missing.error.empty());
}

TEST(PngFile, ASpoiltPictureIsLoggedOnceMeasuresAsAStandInAndIsNotDrawn) {
  ScratchFolder folder("png-assets");
  ASSERT_FALSE(folder.path.empty());
  std::filesystem::create_directories(folder.path / "pictures");
  const auto copies = spoiltCopies();
  for (std::size_t i = 0; i < copies.size(); ++i)
    std::ofstream(folder.path / "pictures" / ("spoilt" + std::to_string(i) + ".png"),
                  std::ios::binary)
        << copies[i].bytes;
  std::filesystem::copy_file(firstBundledPng(), folder.path / "pictures" / "good.png");
  AssetCatalog assets(folder.path.string());

  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  RecordingLog sizesLog, drawLog;
  SdlPictureSizes sizes(assets, sizesLog);
  PictureCache pictures(renderer.get(), assets, drawLog);

  int standIns = 0;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(copies[i].name);
    const Picture picture{"spoilt" + std::to_string(i)};
    // The size comes from the header while it is whole; the picture itself is never drawn.
    const float side = copies[i].sizeInHeader ? 160.f : 100.f;
    standIns += !copies[i].sizeInHeader;
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(sizes.nativeSize(picture).x, side);
      EXPECT_EQ(sizes.nativeSize(picture).y, side);
      EXPECT_FALSE(pictures.get(picture, 50, 50, 1).texture);
      EXPECT_FALSE(pictures.nativeSize(picture));
    }
  }
  auto linesEnding = [](const RecordingLog& log, const std::string& ending) {
    int n = 0;
    for (const auto& [level, line] : log.lines)
      n += level == "error" && line.find("cannot be read: ") != std::string::npos &&
           line.size() >= ending.size() &&
           line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
    return n;
  };
  EXPECT_EQ(linesEnding(sizesLog, "(its size is taken as 100 x 100)"), standIns);
  EXPECT_EQ(sizesLog.lines.size(), static_cast<std::size_t>(standIns));
  EXPECT_EQ(linesEnding(drawLog, "(it is not drawn)"), static_cast<int>(copies.size()));
  EXPECT_EQ(drawLog.lines.size(), copies.size());

  // The good one beside them is read and drawn.
  EXPECT_EQ(sizes.nativeSize({"good"}).x, 160.f);
  PictureTexture good = pictures.get({"good"}, 50, 50, 1);
  EXPECT_TRUE(good.texture);
  EXPECT_EQ(good.w, 160);
}

TEST(PngFile, ASurfaceWrittenAsPngReadsBackWithTheSamePixels) {
  ScratchFolder folder("png-write");
  ASSERT_FALSE(folder.path.empty());
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24,
                        SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    // Odd sizes, so that rows have padding; every channel takes many values.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format));
    ASSERT_TRUE(surface);
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) {
        SDL_Rect px{x, y, 1, 1};
        SDL_FillRect(
            surface.get(), &px,
            SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                        static_cast<Uint8>(x * y), static_cast<Uint8>(255 - x * 3)));
      }
    const std::string path = (folder.path / "written.png").string();
    std::string error;
    ASSERT_TRUE(writePng(surface.get(), path, error)) << error;
    PngRead back = readPng(path);
    ASSERT_TRUE(back.surface) << back.error;
    EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(back.surface->format->format),
              SDL_ISPIXELFORMAT_ALPHA(format));
    EXPECT_TRUE(rgbaBytes(back.surface.get()) == rgbaBytes(surface.get()));
  }
  SurfaceHandle one(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  std::string error;
  EXPECT_FALSE(writePng(one.get(), (folder.path / "no-such-folder" / "x.png").string(), error));
  EXPECT_FALSE(error.empty());
}

// A PNG's size read from its header is the size decoding it gives, for every bundled PNG; a
// file that is not a whole PNG header gives nothing (the decoder then has its say).

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/PngHeader.h"
#include "platform/sdl/SdlHandle.h"
#include "support/ScratchFolder.h"

TEST(PngHeader, EveryBundledPictureHasTheSizeItsDecodingGives) {
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TEMPORA_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".png") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    SurfaceHandle decoded{IMG_Load(path.c_str())};
    ASSERT_TRUE(decoded);
    auto size = pngSize(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, static_cast<float>(decoded->w));
    EXPECT_EQ(size->y, static_cast<float>(decoded->h));
    ++seen;
  }
  EXPECT_GT(seen, 50);
}

TEST(PngHeader, WhatIsNotAWholeHeaderGivesNothing) {
  ScratchFolder folder("png-header");
  using namespace std::string_literals;
  const std::string valid = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x20"s;
  ASSERT_EQ(valid.size(), 24u);
  struct Case {
    const char* name;
    std::string bytes;
    bool read;
  };
  const Case cases[] = {
      {"whole", valid, true},
      {"cut short", valid.substr(0, 20), false},
      {"another signature", "GIF89a" + valid.substr(6), false},
      {"not IHDR first", valid.substr(0, 12) + "tEXt" + valid.substr(16), false},
      {"zero width", valid.substr(0, 16) + std::string(4, '\0') + valid.substr(20), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder.path / (std::string(c.name) + ".png")).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    auto size = pngSize(path);
    ASSERT_EQ(size.has_value(), c.read);
    if (size) {
      EXPECT_EQ(size->x, 16.f);
      EXPECT_EQ(size->y, 32.f);
    }
  }
  EXPECT_FALSE(pngSize((folder.path / "missing.png").string()));
}

// The real app with its pictures cache on disk: the first run rasterises the SVG pictures and
// keeps them, the next draws the same pixels without loading the rasteriser's library at all;
// a spoilt cache or one that cannot be written changes nothing on screen.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/DriveClient.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Sets XDG_CACHE_HOME for the apps started while it lives.
class CacheHome {
 public:
  explicit CacheHome(const fs::path& folder) {
    if (const char* old = std::getenv("XDG_CACHE_HOME")) old_ = old;
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
  }
  ~CacheHome() { old_ ? setenv("XDG_CACHE_HOME", old_->c_str(), 1) : unsetenv("XDG_CACHE_HOME"); }

 private:
  std::optional<std::string> old_;
};

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct AppRun {
  std::string screenshot;  // the BMP's bytes
  bool rasteriserLoaded = false;
  std::string log;
};

// The home screen and the verb picker, drawn by one run of the app.
AppRun playOnce(const fs::path& cacheHome, const fs::path& shots) {
  CacheHome home(cacheHome);
  DriveClient app(
      {"--seed", "3", "--now", "2021-03-08 10:00", "--store", (shots / "store").string()});
  AppRun run;
  const fs::path home1 = shots / "home.bmp", picker = shots / "picker.bmp";
  EXPECT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.send("screenshot " + home1.string()), "ok");
  for (const char* step : {"tap @openTraining", "tap @pickStyle(0)", "tap @pickCount(5)",
                           "tap @toggleVerbList", "frames 15"})
    EXPECT_EQ(app.send(step), "ok") << step;
  EXPECT_EQ(app.send("screenshot " + picker.string()), "ok");
  run.screenshot = bytesOf(home1) + bytesOf(picker);
  run.rasteriserLoaded =
      bytesOf("/proc/" + std::to_string(app.pid()) + "/maps").find("libSDL2_image") !=
      std::string::npos;
  run.log = app.value("log");
  EXPECT_EQ(app.quit(), 0);
  return run;
}

std::size_t entriesIn(const fs::path& folder) {
  std::size_t n = 0;
  std::error_code ignored;
  for (const auto& e : fs::directory_iterator(folder, ignored))
    n += e.path().extension() == ".raster";
  return n;
}

}  // namespace

TEST(PictureCacheFlow, AWarmCacheDrawsTheSamePixelsWithoutTheRasteriser) {
  ScratchFolder scratch("picture-cache-flow");
  ASSERT_FALSE(scratch.path.empty());
  const fs::path entries = scratch.path / "cache" / "tempora" / "pictures";

  AppRun cold = playOnce(scratch.path / "cache", scratch.path);
  ASSERT_GT(cold.screenshot.size(), 1000u);
  EXPECT_TRUE(cold.rasteriserLoaded);
  const std::size_t kept = entriesIn(entries);
  EXPECT_GT(kept, 5u);

  AppRun warm = playOnce(scratch.path / "cache", scratch.path);
  EXPECT_FALSE(warm.rasteriserLoaded);
  EXPECT_TRUE(warm.screenshot == cold.screenshot);
  EXPECT_EQ(entriesIn(entries), kept);

  // Every entry cut short: drawn again from the rasteriser, the same, and written again.
  for (const auto& e : fs::directory_iterator(entries)) fs::resize_file(e.path(), 50);
  AppRun spoilt = playOnce(scratch.path / "cache", scratch.path);
  EXPECT_TRUE(spoilt.rasteriserLoaded);
  EXPECT_TRUE(spoilt.screenshot == cold.screenshot);
  EXPECT_FALSE(playOnce(scratch.path / "cache", scratch.path).rasteriserLoaded);

  for (const AppRun* run : {&cold, &warm, &spoilt})
    EXPECT_EQ(run->log.find("\"error\""), std::string::npos) << run->log;
}

TEST(PictureCacheFlow, ACacheThatCannotBeWrittenChangesNothingButOneLogLine) {
  ScratchFolder scratch("picture-cache-flow");
  ASSERT_FALSE(scratch.path.empty());
  AppRun reference = playOnce(scratch.path / "cache", scratch.path);
  std::ofstream(scratch.path / "a-file") << "x";
  AppRun unwritable = playOnce(scratch.path / "a-file", scratch.path);
  EXPECT_TRUE(unwritable.screenshot == reference.screenshot);
  const std::string line = "pictures cache " +
                           (scratch.path / "a-file" / "tempora" / "pictures").string() +
                           " cannot be written (";
  const std::size_t first = unwritable.log.find(line);
  EXPECT_NE(first, std::string::npos) << unwritable.log;
  EXPECT_EQ(unwritable.log.find(line, first + 1), std::string::npos) << "said once";
}

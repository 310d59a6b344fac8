// The pictures cache on disk: an entry written is found again with the same pixels; whatever
// is wrong with an entry (cut, changed, of another picture, size or version) makes it missing,
// and it is written again; a folder that cannot be written means no cache and one log line;
// processes writing the same entries at once never make a wrong one.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/RasterDiskCache.h"
#include "support/ScratchFolder.h"
#include "support/SurfacePixels.h"

namespace fs = std::filesystem;

namespace {

// The text serves as a key only: the tests store surfaces made by pixels(), never this picture
// rasterised, and append to the text when they need further keys.
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect width=\"30\" "
    "height=\"20\" fill=\"#12345680\"/></svg>";

// A surface as the rasteriser gives them, its pixels all different, `seed` telling them apart.
SurfaceHandle pixels(int w, int h, int seed = 0) {
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte order, which
  // the writes by byte below rely on.
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return s;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are reached through the pitch, since SDL may make a row longer than w * 4 bytes.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // The casts wrap at 256. Pixel (2, 3) is 2, 9, 6, 253 with seed 0 and 101, 108, 6, 253 with
      // seed 99: the seed moves only the first two channels.
      p[0] = static_cast<Uint8>(x + seed);
      p[1] = static_cast<Uint8>(y * 3 + seed);
      p[2] = static_cast<Uint8>(x * y);
      p[3] = static_cast<Uint8>(255 - x);
    }
  return s;
}

// The error code makes a folder that cannot be opened give an empty list instead of throwing. The
// order of the files is not specified, so callers must not rely on it.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& e : fs::directory_iterator(folder, ignored)) files.push_back(e.path());
  return files;
}

// A file that cannot be opened reads as an empty string.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on. Truncating matters where a shorter content replaces a longer one.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(RasterDiskCache, AnEntryIsFoundForItsOwnTextAndSizeOnly) {
  ScratchFolder scratch("raster-cache");
  ASSERT_FALSE(scratch.path.empty());
  // None of these levels exists yet: the first find has to bear a missing folder, and the first
  // store has to make them all.
  const fs::path folder = scratch.path / "made" / "on" / "first" / "write";
  RasterDiskCache cache(folder.string());
  RecordingLog log;
  EXPECT_FALSE(cache.find(kSvg, 30, 20)) << "nothing written yet";

  SurfaceHandle kept = pixels(30, 20);
  cache.store(kSvg, 30, 20, kept.get(), log);
  EXPECT_TRUE(log.lines.empty());

  // This second cache object shares nothing with the first but the folder, so what it finds must
  // come from the disk.
  SurfaceHandle found = RasterDiskCache(folder.string()).find(kSvg, 30, 20);
  EXPECT_TRUE(samePixels(found.get(), kept.get())) << "another process finds it too";
  EXPECT_FALSE(cache.find(kSvg, 31, 20)) << "another size";
  EXPECT_FALSE(cache.find(kSvg + " ", 30, 20)) << "another text";
  EXPECT_FALSE(RasterDiskCache("").find(kSvg, 30, 20)) << "no cache at all";

  // Another text of the same size lives beside it.
  SurfaceHandle other = pixels(30, 20, 99);
  // Seed 99 gives this entry other pixels than the first one, so mixing the two up fails one of
  // the comparisons below.
  cache.store(kSvg + "<!-- -->", 30, 20, other.get(), log);
  EXPECT_TRUE(samePixels(cache.find(kSvg + "<!-- -->", 30, 20).get(), other.get()));
  EXPECT_TRUE(samePixels(cache.find(kSvg, 30, 20).get(), kept.get()));
  EXPECT_EQ(filesIn(folder).size(), 2u) << "no temporary file left behind";
}

TEST(RasterDiskCache, AWrongEntryIsMissingAndWrittenAgain) {
  ScratchFolder scratch("raster-cache");
  ASSERT_FALSE(scratch.path.empty());
  RasterDiskCache cache(scratch.path.string());
  RecordingLog log;
  SurfaceHandle kept = pixels(30, 20);
  cache.store(kSvg, 30, 20, kept.get(), log);
  ASSERT_EQ(filesIn(scratch.path).size(), 1u);
  const fs::path entry = filesIn(scratch.path)[0];
  // These bytes are the measure for every case below: storing the same picture again must give the
  // same file byte for byte, so an entry cannot hold anything that varies between writes.
  const std::string good = bytesOf(entry);

  // The entry of another text, put under this text's name, as a hash collision would.
  cache.store(kSvg + "<!-- -->", 30, 20, kept.get(), log);
  // The listing has no fixed order, so the second entry is recognised as the file that is not the
  // first.
  std::string otherText;
  for (const fs::path& f : filesIn(scratch.path))
    if (f != entry) otherText = bytesOf(f);
  ASSERT_FALSE(otherText.empty());

  // Flips the lowest bit of one byte in a copy of the good entry. The length stays right, so only
  // a look at the contents can tell.
  auto changed = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
  };
  // The offsets follow the layout of an entry, as the labels say: 0, 8, 12 and 20 fall in the
  // header, 40 in the text, and the last bytes are pixels. A change of that layout has to be
  // followed here.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in its header", good.substr(0, 10)},
      {"cut after its header", good.substr(0, 40)},
      {"cut in its pixels", good.substr(0, good.size() - 100)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"a byte too many", good + "x"},
      {"its mark changed", changed(0)},
      {"its version changed", changed(8)},
      {"its size changed", changed(12)},
      {"its format changed", changed(20)},
      {"its text changed", changed(40)},
      {"a pixel changed", changed(good.size() - 7)},
      {"another text's entry", otherText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The wrong entry stays in place while the store runs, so the store must replace a file that
    // already exists. Each round ends with the good bytes back, which keeps the cases independent.
    writeBytes(entry, c.bytes);
    EXPECT_FALSE(cache.find(kSvg, 30, 20));
    cache.store(kSvg, 30, 20, kept.get(), log);
    EXPECT_TRUE(samePixels(cache.find(kSvg, 30, 20).get(), kept.get()));
    EXPECT_EQ(bytesOf(entry), good);
  }
  // A wrong entry counts as a plain miss: none of the cases leaves a log line.
  EXPECT_TRUE(log.lines.empty());
}

TEST(RasterDiskCache, AFolderThatCannotBeWrittenMeansNoCacheAndOneLogLine) {
  ScratchFolder scratch("raster-cache");
  ASSERT_FALSE(scratch.path.empty());
  // Even root cannot make a folder inside a plain file.
  writeBytes(scratch.path / "a-file", "x");
  // The first path has a plain file as its parent; the second is that plain file itself, so the
  // name exists but is no folder.
  const std::string folders[] = {(scratch.path / "a-file" / "pictures").string(),
                                 (scratch.path / "a-file").string()};
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    RasterDiskCache cache(folder);
    RecordingLog log;
    SurfaceHandle kept = pixels(30, 20);
    // Three different texts make three separate attempts, yet one line is expected: only the first
    // failure is told.
    for (int i = 0; i < 3; ++i) cache.store(kSvg + std::to_string(i), 30, 20, kept.get(), log);
    EXPECT_FALSE(cache.find(kSvg + "0", 30, 20));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, "error");
    // Searching backwards from position 0 tests for a prefix. The reason in the brackets is left
    // open.
    EXPECT_EQ(log.lines[0].second.rfind("pictures cache " + folder + " cannot be written (", 0), 0u)
        << log.lines[0].second;
  }
  EXPECT_EQ(bytesOf(scratch.path / "a-file"), "x");
}

TEST(RasterDiskCache, TheDefaultFolderFollowsTheCacheHome) {
  const char* savedXdg = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because setenv and unsetenv may invalidate what getenv returned. After
  // this the two pointers only tell whether a variable was set.
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  // The cache home counts only when it is an absolute path; unset, empty or relative, it gives way
  // to .cache under the home. With neither variable there is no folder.
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/c", "/h", "/c/tempora/pictures"},
      {nullptr, "/h", "/h/.cache/tempora/pictures"},
      {"relative", "/h", "/h/.cache/tempora/pictures"},
      {"", "/h", "/h/.cache/tempora/pictures"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // A null unsets the variable, which is a different case from setting it to an empty text.
    c.xdg ? setenv("XDG_CACHE_HOME", c.xdg, 1) : unsetenv("XDG_CACHE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(RasterDiskCache::defaultFolder(), c.folder);
  }
  // The environment belongs to the whole process, so later tests would see what is left here. The
  // loop uses EXPECT rather than ASSERT, so a failed case still gets to this point.
  savedXdg ? setenv("XDG_CACHE_HOME", xdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(RasterDiskCache, ProcessesWritingAtOnceNeverLeaveAWrongEntry) {
  ScratchFolder scratch("raster-cache");
  ASSERT_FALSE(scratch.path.empty());
  const std::string folder = (scratch.path / "shared").string();
  // Each writer keeps the same few pictures, with the same pixels, over and over, while
  // reading them back; one of them sees another's entries half-way through.
  constexpr int kPictures = 4, kRounds = 150;
  // Runs alike in each child and in the parent. It counts hits with wrong pixels and log lines; a
  // miss is no error, as the entry may not have been written yet.
  auto play = [&] {
    RasterDiskCache cache(folder);
    RecordingLog log;
    int wrong = 0;
    for (int round = 0; round < kRounds; ++round) {
      const int i = round % kPictures;
      // Width and seed depend on the picture alone, so all processes write equal pixels for it and
      // it does not matter who writes last.
      SurfaceHandle kept = pixels(40 + i, 30, i);
      SurfaceHandle found = cache.find(kSvg + std::to_string(i), 40 + i, 30);
      if (found && !samePixels(found.get(), kept.get())) ++wrong;
      cache.store(kSvg + std::to_string(i), 40 + i, 30, kept.get(), log);
    }
    return wrong + static_cast<int>(log.lines.size());
  };
  std::vector<pid_t> writers;
  for (int w = 0; w < 3; ++w) {
    pid_t pid = fork();
    // _exit keeps the child from returning into the test runner and from flushing output buffers
    // copied from the parent. The count is reduced to 0 or 1 because an exit status keeps 8 bits,
    // and 256 would read as success.
    if (pid == 0) _exit(play() == 0 ? 0 : 1);
    writers.push_back(pid);
  }
  EXPECT_EQ(play(), 0);
  // All writers must have ended before the folder is examined, or a temporary file still in use
  // would be counted.
  for (pid_t pid : writers) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  RasterDiskCache cache(folder);
  for (int i = 0; i < kPictures; ++i) {
    SurfaceHandle kept = pixels(40 + i, 30, i);
    EXPECT_TRUE(samePixels(cache.find(kSvg + std::to_string(i), 40 + i, 30).get(), kept.get()));
  }
  EXPECT_EQ(filesIn(folder).size(), static_cast<std::size_t>(kPictures))
      << "no temporary file left behind";
}

TEST(RasterDiskCache, TheOldestEntriesGoBeyondTheLimitAndStaleTemporaryFilesToo) {
  ScratchFolder scratch("raster-cache");
  ASSERT_FALSE(scratch.path.empty());
  RecordingLog log;
  SurfaceHandle one = pixels(1, 1);
  {
    RasterDiskCache filling(scratch.path.string());
    // The loop includes the limit itself, so it stores one entry too many; the count below shows
    // that this cache object has not trimmed the folder.
    for (int i = 0; i <= RasterDiskCache::kMaxEntries; ++i)
      filling.store(kSvg + std::to_string(i), 1, 1, one.get(), log);
  }
  ASSERT_EQ(filesIn(scratch.path).size(), RasterDiskCache::kMaxEntries + 1u);
  // The first entries written are the oldest; a temporary file a dead writer left an hour ago.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& f : filesIn(scratch.path)) fs::last_write_time(f, longAgo);
  writeBytes(scratch.path / "left.raster.123-0.part", "half");
  fs::last_write_time(scratch.path / "left.raster.123-0.part", longAgo);
  // Same form of name as the stale one but a fresh time, so only its age can save it.
  writeBytes(scratch.path / "young.raster.124-0.part", "being written");

  RasterDiskCache next(scratch.path.string());
  next.store(kSvg + "new", 1, 1, one.get(), log);
  // The two extra files are the new entry and the young temporary one, so three quarters of the
  // limit remain of the old entries. With a limit of 100, 101 old entries would fall to 75 and the
  // folder would hold 77 files.
  EXPECT_EQ(filesIn(scratch.path).size(), RasterDiskCache::kMaxEntries * 3 / 4 + 2u);
  EXPECT_TRUE(next.find(kSvg + "new", 1, 1));
  EXPECT_FALSE(fs::exists(scratch.path / "left.raster.123-0.part"));
  EXPECT_TRUE(fs::exists(scratch.path / "young.raster.124-0.part"));
  EXPECT_TRUE(log.lines.empty());
}

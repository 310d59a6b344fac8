#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// The record the child writes to slot k, so that the parent can tell it from any other text.
std::string recordFor(int k) {
  return std::to_string(k % 21) + ",900,05/03/2021 18:42";
}

// Appends records as the results store does, forever, until it is killed.
[[noreturn]] void appendUntilKilled(const std::string& path) {
  RecordingLog log;
  PreferenceStore store(path, log);
  for (;;) {
    store.transaction([&] {
      const int k = store.getInt("lastIndex", 0);
      store.setString(std::to_string(k), recordFor(k));
      store.setInt("lastIndex", k + 1);
    });
  }
}

// A fresh folder, removed however the test ends.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "prefs-crash-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    if (!path.empty()) fs::remove_all(path);
  }
  fs::path path;
};

TEST(PreferenceStoreCrashTest, KilledWritersNeverLeaveAGapOrATornRecord) {
  const ScratchFolder dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string path = (dir.path / "prefs.db").string();

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(1, 30);
  SCOPED_TRACE("seed " + std::to_string(seed));

  constexpr int kKills = 30;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int kills = 0;
  int lastSeen = 0;
  while (kills < kKills && std::chrono::steady_clock::now() < deadline) {
    // The parent holds no connection across fork: the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) appendUntilKilled(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    ++kills;

    RecordingLog log;
    PreferenceStore store(path, log);
    ASSERT_FALSE(store.setAsidePath()) << "the store was found damaged after kill " << kills;
    const int last = store.getInt("lastIndex", 0);
    // A committed append is never lost by a later kill.
    ASSERT_GE(last, lastSeen) << "after kill " << kills;
    lastSeen = last;
    for (int k = 0; k < last; ++k)
      ASSERT_EQ(store.getString(std::to_string(k), "vacio"), recordFor(k))
          << "slot " << k << " after kill " << kills;
    ASSERT_FALSE(store.hasKey(std::to_string(last))) << "after kill " << kills;
    ASSERT_EQ(store.all().size(), static_cast<size_t>(last) + (last > 0 ? 1 : 0));
  }
  std::cout << "preference store survived " << kills << " kills of its writer, " << lastSeen
            << " records appended (seed " << seed << ")\n";
  EXPECT_EQ(kills, kKills);
}

}  // namespace

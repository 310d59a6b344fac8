#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/CrashLoop.h"

namespace {

// The record the child writes to slot k, so that the parent can tell it from any other text.
std::string recordFor(int k) {
  return std::to_string(k % 21) + ",900,05/03/2021 18:42";
}

// Appends records as the results store does, forever, until it is killed.
[[noreturn]] void appendUntilKilled(const std::string& path,
                                    const std::function<void()>& committed) {
  RecordingLog log;
  PreferenceStore store(path, log);
  for (;;) {
    store.transaction([&] {
      const int k = store.getInt("lastIndex", 0);
      store.setString(std::to_string(k), recordFor(k));
      store.setInt("lastIndex", k + 1);
    });
    committed();
  }
}

TEST(PreferenceStoreCrashTest, KilledWritersNeverLeaveAGapOrATornRecord) {
  const CrashLoop loop{.name = "preference store",
                       .kills = 30,
                       .timeLimit = std::chrono::seconds(10),
                       .minDelayMs = 0,
                       .maxDelayMs = 20,
                       .recordFor = recordFor};
  CrashLoop::Outcome outcome;
  ASSERT_NO_FATAL_FAILURE(outcome = loop.run(appendUntilKilled));
  // A loaded machine may run out of time first; it still killed writers mid-work.
  EXPECT_GE(outcome.kills, 5);
}

}  // namespace

// The one game state of the process: made on first use, never replaced by a second one.

#include <gtest/gtest.h>

#include "model/AppState.h"
#include "platform/Log.h"

namespace {

// Collects the process log's lines for the life of a test.
struct CapturedLog {
  CapturedLog() { setProcessLog(&log); }
  ~CapturedLog() { setProcessLog(nullptr); }
  RecordingLog log;
};

}  // namespace

TEST(AppState, EveryReadOfTheInstanceGivesTheSameObjectAndLogsNothingMore) {
  AppState& first = AppState::Instance();
  CapturedLog captured;
  EXPECT_EQ(&AppState::Instance(), &first);
  EXPECT_TRUE(captured.log.lines.empty());
}

TEST(AppState, ASecondOneLogsTheErrorAndLeavesTheInstanceAlone) {
  AppState& instance = AppState::Instance();
  instance.questionCount = 12;
  CapturedLog captured;
  {
    AppState second;
    using Line = std::pair<std::string, std::string>;
    EXPECT_EQ(captured.log.lines,
              (std::vector<Line>{
                  {"error", "Cannot have two instances of singleton. Self destruction in 3..."}}));
    EXPECT_EQ(&AppState::Instance(), &instance);
    // Its own properties start from the initial values.
    EXPECT_EQ(second.referenceGroup, 0);
    EXPECT_EQ(second.viewedVerb.name, "");
    EXPECT_EQ(second.viewedVerb.sharedTenses, nullptr);
    EXPECT_EQ(second.stageStyle, 0);
    EXPECT_EQ(second.testSeconds, 0);
    EXPECT_EQ(second.questionCount, 0);
    EXPECT_FALSE(second.forTimedTest);
    EXPECT_FALSE(second.questionPool.has_value());
  }
  // Dropping the unused one leaves the instance registered, values and all.
  EXPECT_EQ(&AppState::Instance(), &instance);
  EXPECT_EQ(AppState::Instance().questionCount, 12);
  EXPECT_EQ(captured.log.lines.size(), 1u);
  instance.questionCount = 0;
}

// The learner's choices between screens: a plain object that starts with no choice made, one
// per app, which the app says it made once.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/AppState.h"
#include "support/TestApp.h"

namespace {

std::size_t initLines(const RecordingLog& log) {
  return static_cast<std::size_t>(
      std::count(log.lines.begin(), log.lines.end(),
                 std::pair<std::string, std::string>{"info", "Init GAMESTATE*********"}));
}

}  // namespace

TEST(AppState, AFreshOneHoldsNoChoiceYet) {
  const AppState state;
  EXPECT_EQ(state.referenceGroup, VerbGroup::Auxiliary);
  EXPECT_EQ(state.viewedVerb.name, "");
  EXPECT_EQ(state.viewedVerb.sharedTenses, nullptr);
  EXPECT_FALSE(state.verbListPosition.group.has_value());
  EXPECT_EQ(state.verbListPosition.offset, 0.f);
  EXPECT_EQ(state.verbListPosition.search, "");
  EXPECT_EQ(state.stageStyle, StageStyle::Flat);
  EXPECT_EQ(state.testSeconds, 0);
  EXPECT_EQ(state.questionCount, 0);
  EXPECT_FALSE(state.forTimedTest);
  EXPECT_FALSE(state.questionPool.has_value());
}

TEST(AppState, EachAppMakesItsOwnAndSaysSoOnceInItsOwnLog) {
  TestApp first;
  first.state.questionCount = 12;
  first.state.stageStyle = StageStyle::Mountain;
  TestApp second;
  EXPECT_NE(&first.state, &second.state);
  EXPECT_EQ(second.state.questionCount, 0);
  EXPECT_EQ(second.state.stageStyle, StageStyle::Flat);
  EXPECT_EQ(first.state.questionCount, 12);
  // Made before any screen opens, and never again while the app runs.
  ASSERT_FALSE(first.log.lines.empty());
  EXPECT_EQ(first.log.lines.front(),
            (std::pair<std::string, std::string>{"info", "Init GAMESTATE*********"}));
  first.open("Home");
  first.open("ReferenceGroups");
  EXPECT_EQ(initLines(first.log), 1u);
  EXPECT_EQ(initLines(second.log), 1u);
}

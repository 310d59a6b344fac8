// The home screen on its real layout: routes, display settings, and the credits panel's sum.

#include <gtest/gtest.h>

#include "shell/HomeScreen.h"
#include "support/TestApp.h"

namespace {

int number(Text* t) {
  return std::stoi(t->text());
}

struct Home : ::testing::Test {
  Home() { app.open("Home"); }
  HomeScreen& home() { return app.controller<HomeScreen>(); }
  TestApp app;
};

}  // namespace

TEST_F(Home, AppliesTheDisplaySettingsEachTimeItOpens) {
  EXPECT_EQ(app.display.applyCount, 1);
  const DisplaySettings& s = app.display.applied();
  EXPECT_TRUE(s.statusBarOverContent);
  EXPECT_EQ(s.navigationBarColor, 0);
  EXPECT_TRUE(s.fullScreen);
  EXPECT_EQ(s.targetFrameRate, 300);
  app.open("Home");
  EXPECT_EQ(app.display.applyCount, 2);
}

TEST_F(Home, EachRouteOpensItsScreenAndWritesOnlyItsGameState) {
  struct Case {
    void (HomeScreen::*route)();
    const char* screen;
    bool forTimedTestBefore, forTimedTestAfter;
    int questionCountAfter;
  } cases[] = {
      {&HomeScreen::openReference, "ReferenceGroups", true, true, 7},
      {&HomeScreen::openTraining, "StageStyle", true, false, 7},
      {&HomeScreen::goToTest, "VerbTensePicker", false, true, 20},
      {&HomeScreen::openResults, "Results", false, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    app.open("Home");
    AppState::Instance().forTimedTest = c.forTimedTestBefore;
    AppState::Instance().questionCount = 7;
    (home().*c.route)();
    app.runtime.applyPendingScreen();
    EXPECT_EQ(app.runtime.screenName(), c.screen);
    EXPECT_EQ(AppState::Instance().forTimedTest, c.forTimedTestAfter);
    EXPECT_EQ(AppState::Instance().questionCount, c.questionCountAfter);
  }
}

// A tile's caption and icon do not take taps themselves: the tile around them does, and the
// route it opens frees the whole home screen before the tap's answer is read.
TEST_F(Home, ATapOnATilesCaptionOrIconOpensItsRoute) {
  struct Case {
    const char* caption;
    const char* screen;
  } cases[] = {
      {"Canvas/Scroll/Column/TileVerbs/Title", "ReferenceGroups"},
      {"Canvas/Scroll/Column/TileTraining/Line", "StageStyle"},
      {"Canvas/Scroll/Column/TileTest/IconBox/Icon", "VerbTensePicker"},
      {"Canvas/Scroll/Column/TileResults/Title", "Results"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    app.open("Home");
    EXPECT_TRUE(app.tap(app.find(c.caption)));
    EXPECT_EQ(app.runtime.screenName(), c.screen);
  }
}

TEST_F(Home, TheSumAndItsWrongAnswersFollowTheDraws) {
  struct Case {
    int sum, first, position, high, low;
  } cases[] = {{10, 4, 0, 11, 1}, {3, 2, 1, 7, 2}, {3, 0, 2, 4, 1}, {7, 6, 0, 11, 2}};
  for (auto c : cases) {
    for (int draw : {c.sum, c.first, c.position}) app.random.push(draw);
    // The captions are drawn in caption order: low before high, unless the right one is first.
    app.random.push(c.position == 0 ? c.high : c.low);
    app.random.push(c.position == 0 ? c.low : c.high);
    app.random.asked.clear();
    home().toggleInfo();
    EXPECT_TRUE(home().creditsPanel->activeSelf());
    EXPECT_EQ(home().expectedSum, c.sum);
    EXPECT_EQ(number(home().firstAddendLabel) + number(home().secondAddendLabel), c.sum);
    EXPECT_EQ(number(home().firstAddendLabel), c.first);
    EXPECT_EQ(number(home().answerLabels.at(c.position)), c.sum);
    // The draws asked for: the sum in [3, 11), the first number below it, the position, then
    // one number from 1 to 2 and one above the sum up to 11.
    ASSERT_EQ(app.random.asked.size(), 5u);
    EXPECT_EQ(app.random.asked[0], (std::pair{3, 11}));
    EXPECT_EQ(app.random.asked[1], (std::pair{0, c.sum}));
    EXPECT_EQ(app.random.asked[2], (std::pair{0, 3}));
    const std::pair low{1, 3}, high{c.sum + 1, 12};
    EXPECT_EQ(app.random.asked[3], c.position == 0 ? high : low);
    EXPECT_EQ(app.random.asked[4], c.position == 0 ? low : high);
    for (int i = 0; i < 3; ++i) {
      if (i == c.position) continue;
      int v = number(home().answerLabels[i]);
      EXPECT_TRUE(v == c.low || v == c.high);
      EXPECT_NE(v, c.sum);
    }
    home().toggleInfo();
    EXPECT_FALSE(home().creditsPanel->activeSelf());
    EXPECT_EQ(home().expectedSum, -1);
  }
}

TEST_F(Home, ARightPickOpensTheAddressAndAWrongOnePlaysTheSound) {
  for (int draw : {5, 2, 1, 1, 9}) app.random.push(draw);  // 2 + 3, right answer in the middle
  EXPECT_TRUE(app.tap(app.find("Canvas/InfoButton")));
  ASSERT_TRUE(home().creditsPanel->shownInHierarchy());
  EXPECT_TRUE(app.tap(app.find("Canvas/Credits/Card/Content/Answers/Answer2")));
  EXPECT_EQ(app.recordedUrls.opened, std::vector<std::string>{"https://tempora-app.example/"});
  EXPECT_TRUE(app.sound.played.empty());
  EXPECT_FALSE(home().creditsPanel->activeSelf());
  EXPECT_EQ(home().expectedSum, -1);

  for (int draw : {5, 2, 1, 1, 9}) app.random.push(draw);
  app.tap(app.find("Canvas/InfoButton"));
  EXPECT_TRUE(app.tap(app.find("Canvas/Credits/Card/Content/Answers/Answer3")));
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"fallo"});
  EXPECT_EQ(app.recordedUrls.opened.size(), 1u);
  EXPECT_FALSE(home().creditsPanel->activeSelf());
}

TEST_F(Home, OnlyHttpsAddressesAreOpened) {
  app.context.settings.url = "file:///etc/passwd";
  for (int draw : {5, 2, 0, 9, 1}) app.random.push(draw);
  home().toggleInfo();
  home().checkAnswer(home().answerLabels[0]);
  EXPECT_TRUE(app.recordedUrls.opened.empty());
  EXPECT_EQ(app.log.lines.back().first, "error");
}

TEST_F(Home, TheOpenPanelTakesEveryTapThatFallsOnIt) {
  home().toggleInfo();
  // A tile lies under the dimmed screen: tapping it does nothing.
  EXPECT_FALSE(app.tap(app.find("Canvas/Scroll/Column/TileVerbs")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

// Two apps in one process: each has its own runtime, screen, revision counter, log, store and
// state, and what one does never reaches the other.

#include <gtest/gtest.h>

#include "setup/VerbTensePicker.h"
#include "shell/HomeScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

TEST(App, TwoAppsInOneProcessKeepTheirOwnScreenChangesLogAndStore) {
  TestApp first, second;
  first.open("Home");
  second.open("Results");
  ASSERT_EQ(first.runtime.screenName(), "Home");
  ASSERT_EQ(second.runtime.screenName(), "Results");

  // A control of the first app runs in the first app's runtime, whose counter alone moves.
  first.runtime.layout();
  second.runtime.layout();
  const auto secondRevision = second.runtime.uiRevision();
  const auto secondLines = second.log.lines.size();
  const auto firstRevision = first.runtime.uiRevision();
  ASSERT_TRUE(first.tap(first.find("Canvas/InfoButton")));
  EXPECT_TRUE(first.controller<HomeScreen>().creditsPanel->activeSelf());
  EXPECT_GT(first.runtime.uiRevision(), firstRevision);
  EXPECT_EQ(second.runtime.uiRevision(), secondRevision);
  EXPECT_EQ(second.log.lines.size(), secondLines);

  // A route of the second app opens its screen, not the first's.
  ASSERT_TRUE(second.tap(second.find("Canvas/Scroll/Column/Header/HomeButton")));
  EXPECT_EQ(second.runtime.screenName(), "Home");
  EXPECT_TRUE(first.controller<HomeScreen>().creditsPanel->activeSelf());
  EXPECT_FALSE(second.controller<HomeScreen>().creditsPanel->activeSelf());

  first.store.setInt("lastIndex", 3);
  EXPECT_EQ(second.store.getInt("lastIndex", 0), 0);
  EXPECT_EQ(first.store.getInt("lastIndex", 0), 3);
}

// Apps built on one context open the same layouts, read once, each on its own state: a screen
// points at the state of the app that opened it.
TEST(App, TwoAppsOnOneContextOpenItsScreensEachOnItsOwnState) {
  TestApp first;
  const ScratchFolder folder("tempora-second-app");
  RecordingLog log;
  App second(first.context, AppServices{first.random, first.clock, log, first.sound,
                                        first.recordedUrls, first.device, first.display, nullptr,
                                        (folder.path / "prefs.db").string()});
  first.state.forTimedTest = true;
  first.open("VerbTensePicker");
  second.runtime().openScreen("VerbTensePicker");
  second.runtime().applyPendingScreen();
  auto* theirs = second.runtime().root("Canvas")->findInTree<VerbTensePicker>();
  ASSERT_NE(theirs, nullptr);
  VerbTensePicker& ours = first.controller<VerbTensePicker>();
  EXPECT_EQ(ours.state, &first.state);
  EXPECT_EQ(theirs->state, &second.state());
  EXPECT_EQ(ours.titleLabel->text(), "Test 20/20");
  EXPECT_EQ(theirs->titleLabel->text(), "Entraînement");
  EXPECT_FALSE(second.state().forTimedTest);
}

// Each object reaches the runtime of the screen it belongs to, and nothing outside one.
TEST(App, AnObjectReachesItsOwnRuntimeThroughItsTree) {
  TestApp first, second;
  first.open("Home");
  second.open("Home");
  Object* inFirst = first.find("Canvas/Scroll/Column/TileVerbs/Title");
  Object* inSecond = second.find("Canvas/Scroll/Column/TileVerbs/Title");
  ASSERT_NE(inFirst, nullptr);
  ASSERT_NE(inSecond, nullptr);
  EXPECT_EQ(inFirst->runtime(), &first.runtime);
  EXPECT_EQ(inSecond->runtime(), &second.runtime);
  Object loose("Loose");
  EXPECT_EQ(loose.runtime(), nullptr);
  loose.setActive(false);  // a change outside any runtime is simply not counted
}

// A frame in which nothing happens changes nothing: the front end then neither lays the screen
// out nor draws it again.
TEST(App, AFrameInWhichNothingHappensLeavesTheRevisionAsItWas) {
  TestApp app;
  for (const char* screen : {"Home", "VerbTensePicker", "Results"}) {
    SCOPED_TRACE(screen);
    app.open(screen);
    app.frame(0.5f);  // long enough for the screen's opening motion to end
    app.frame();
    const auto revision = app.runtime.uiRevision();
    app.frame();
    app.frame();
    EXPECT_EQ(app.runtime.uiRevision(), revision);
  }
}

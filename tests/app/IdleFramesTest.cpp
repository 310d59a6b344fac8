// When the screen next needs a frame, on the real layouts and bank: a settled screen needs
// none, so the window can sleep until input; motion, a flick, any change and the countdown's
// next shown second ask for one.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/ScreenTable.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "support/TestApp.h"
#include "timedtest/TestFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frames for as long as the runtime asks for them at once; the number of frames run, or
// -1 if the screen never settled.
int settle(TestApp& app, int most = 120) {
  for (int i = 0; i < most; ++i) {
    auto due = app.runtime.nextFrameIn();
    if (!due || *due > 0) return i;
    app.frame(kFrame);
  }
  return -1;
}

}  // namespace

TEST(IdleFrames, EveryScreenSettlesWithinAFewFramesOfOpening) {
  for (std::string_view name : kScreenNames) {
    SCOPED_TRACE(std::string(name));
    TestApp app;
    app.open(std::string(name));
    // A new screen fades in: it moves at first.
    EXPECT_EQ(app.runtime.nextFrameIn(), std::optional<float>(0.0f));
    const int frames = settle(app);
    ASSERT_GE(frames, 1);
    // The fade lasts a quarter second at most; a few frames more settle what it changed.
    EXPECT_LE(frames, static_cast<int>(Motion::kLongest / kFrame) + 4);
    if (name == screen::kTimedTest) continue;  // its countdown runs: see below
    EXPECT_EQ(app.runtime.nextFrameIn(), std::nullopt);
    // Frames that change nothing keep it settled.
    app.frame(kFrame);
    app.frame(1.0f);
    EXPECT_EQ(app.runtime.nextFrameIn(), std::nullopt);
  }
}

TEST(IdleFrames, AnyChangeOrTapAsksForAFrameAtOnce) {
  TestApp app;
  app.open(screen::kHome);
  ASSERT_GE(settle(app), 1);
  ASSERT_EQ(app.runtime.nextFrameIn(), std::nullopt);

  app.runtime.markUiChanged();
  EXPECT_EQ(app.runtime.nextFrameIn(), std::optional<float>(0.0f));
  ASSERT_GE(settle(app), 1);

  app.runtime.setScreenSize(720, 1600);
  EXPECT_EQ(app.runtime.nextFrameIn(), std::optional<float>(0.0f));
  ASSERT_GE(settle(app), 1);
  EXPECT_EQ(app.runtime.nextFrameIn(), std::nullopt);
}

TEST(IdleFrames, AFlickAsksForFramesUntilItStops) {
  TestApp app;
  AppState::Instance().referenceGroup = 1;  // the -er verbs: a long list
  app.open(screen::kReferenceVerbList);
  ASSERT_GE(settle(app), 1);
  auto& scroll = *app.find("Canvas/Scroll")->get<ScrollView>();
  ASSERT_GT(scroll.range(), 0.f);

  scroll.release(3000);
  EXPECT_EQ(app.runtime.nextFrameIn(), std::optional<float>(0.0f));
  const int frames = settle(app, 1000);
  ASSERT_GT(frames, 10);  // it moved over many frames
  EXPECT_GT(scroll.offset(), 0.f);
  EXPECT_EQ(app.runtime.nextFrameIn(), std::nullopt);
}

struct CountdownFrames : TestScreen {};

// The countdown wakes the screen once a second, just after the shown second changes (and once
// more for the frame that settles the change), and a frame after a long sleep keeps real time.
TEST_F(CountdownFrames, TheNextFrameIsDueWhenTheShownSecondChanges) {
  open(20, 600);
  float given = 0;  // seconds handed to the test's frames
  auto settled = [&] {
    const int frames = settle(app);
    given += static_cast<float>(frames) * kFrame;
    return frames;
  };
  ASSERT_GE(settled(), 1);

  // Whatever is due first, then a second at a time, then long sleeps as a window's would be.
  for (int i = 0; i < 8; ++i) {
    const std::string before = test().timeLabel->text();
    auto due = app.runtime.nextFrameIn();
    ASSERT_TRUE(due);
    EXPECT_GT(*due, 0.f);
    EXPECT_LE(*due, 1.01f);
    if (i > 0) EXPECT_NEAR(*due, 1.0f, 0.05f);  // less the frames that settled the change
    const float sleep = i < 6 ? *due : i == 6 ? 60.0f : 0.5f;
    app.frame(sleep);
    given += sleep;
    // The frame right after the due moment shows the next second.
    if (i < 6) EXPECT_NE(test().timeLabel->text(), before);
    ASSERT_LE(settled(), 2);
  }
  EXPECT_EQ(test().timeLabel->text(), formatMinutesSeconds(600 - given));
}

TEST_F(CountdownFrames, APausedCountdownLetsTheScreenSleep) {
  open(20, 600);
  ASSERT_GE(settle(app), 1);
  app.runtime.dispatch([&] { test().askLeave(); });  // the leave panel pauses it
  ASSERT_TRUE(test().run().clock().paused());
  ASSERT_GE(settle(app), 1);
  EXPECT_EQ(app.runtime.nextFrameIn(), std::nullopt);
}

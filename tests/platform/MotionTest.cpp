// Motion is drawn only: it ends within a quarter second, moves with frames alone (none drawn
// before the first frame, so drive mode stays the same run after run), and never holds up input.

#include <gtest/gtest.h>

#include "platform/Motion.h"
#include "shell/HomeScreen.h"
#include "support/TestApp.h"

namespace {

using Kind = Motion::Kind;

// Frames of 1/60 s until `kind` on `target` has finished.
int framesToFinish(Motion& motion, Kind kind, const Object* target) {
  int frames = 0;
  while (frames < 1000) {
    motion.advance(1.0f / 60.0f);
    ++frames;
    if (!motion.progress(kind, target)) return frames;
  }
  return frames;
}

}  // namespace

TEST(Motion, EveryKindEndsWithinItsTimeAndMovesOnlyWithFrames) {
  Object target("Target");
  for (Kind kind : {Kind::ScreenFade, Kind::Appear, Kind::Pop, Kind::Break}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_LE(Motion::duration(kind), Motion::kLongest);
    EXPECT_LT(Motion::kLongest, 0.25f);
    Motion motion;
    motion.start(kind, &target);
    EXPECT_FALSE(motion.progress(kind, &target)) << "drawn finished until a frame passes";
    EXPECT_TRUE(motion.any());
    motion.advance(1.0f / 60.0f);
    auto first = motion.progress(kind, &target);
    ASSERT_TRUE(first);
    EXPECT_GT(*first, 0);
    EXPECT_LT(*first, 0.2f);
    EXPECT_FALSE(motion.progress(kind, nullptr)) << "only on its own target";
    // Started again, it starts over, once.
    motion.start(kind, &target);
    const int frames = framesToFinish(motion, kind, &target);
    EXPECT_LE(frames, static_cast<int>(Motion::kLongest * 60) + 1);
    EXPECT_FALSE(motion.any());
    // A long frame (a slow phone) ends it at once.
    motion.start(kind, &target);
    motion.advance(0.5f);
    EXPECT_FALSE(motion.progress(kind, &target));
  }
}

TEST(Motion, ScreensFadeInAndPanelsAppearWithoutEverHoldingUpATap) {
  TestApp app;
  app.open("Home");
  Motion& motion = app.runtime.motion();
  EXPECT_FALSE(motion.progress(Kind::ScreenFade, nullptr));
  app.frame();
  EXPECT_TRUE(motion.progress(Kind::ScreenFade, nullptr));
  for (int i = 0; i < 15; ++i) app.frame();
  EXPECT_FALSE(motion.any());

  // The credits panel appears; its close button takes a tap at once, mid-motion as well.
  Object* credits = app.controller<HomeScreen>().creditsPanel;
  ASSERT_TRUE(app.tap(app.find("Canvas/InfoButton")));
  EXPECT_TRUE(credits->activeSelf());
  EXPECT_FALSE(motion.progress(Kind::Appear, credits)) << "no frame yet: drawn in place";
  app.frame();
  EXPECT_TRUE(motion.progress(Kind::Appear, credits));
  ASSERT_TRUE(app.tap(app.find("Canvas/Credits/Card/CloseButton")));
  EXPECT_FALSE(credits->activeSelf());
  // A panel that was already shown when the screen opened does not appear again.
  for (int i = 0; i < 15; ++i) app.frame();
  EXPECT_FALSE(motion.any());
  app.open("Results");
  app.frame();
  EXPECT_TRUE(motion.progress(Kind::ScreenFade, nullptr));
  for (auto& c : app.runtime.root("Canvas")->children())
    EXPECT_FALSE(motion.progress(Kind::Appear, c.get())) << c->name();
}

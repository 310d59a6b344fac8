// An answer on a stage sets its verdict popping and, when wrong, the lost heart breaking: drawn
// only, from the next frame on, and over within a quarter second.

#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Motion.h"
#include "support/TestApp.h"
#include "training/FlatStage.h"
#include "training/StageFixture.h"

namespace {

struct FlatMotion : StageFixture<FlatStage> {
  FlatMotion() : StageFixture("FlatStage", StageStyle::Flat, bundledBank()) {
    auto pool = bankPool(bank(), {"être", "parler", "avoir", "finir"}, {Tense::PRÉSENT});
    pool.resize(10);
    start(pool, 10);
    for (int i = 0; i < 30; ++i) app.frame();  // the opening fade is over
  }
  Object* option(bool right) {
    for (Object* o : stage().optionButtons)
      if ((o->findInTree<Text>()->text() == stage().correctOne) == right) return o;
    return nullptr;
  }
};

}  // namespace

TEST_F(FlatMotion, TheVerdictPopsAndOnlyALostHeartBreaks) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    Motion& motion = app.runtime.motion();
    const int lives = stage().livesLeft;
    ASSERT_TRUE(app.tap(option(right)));
    const Object* verdict = &stage().verdictLabel->object();
    const Object* heart = lives - 1 >= 0 ? &stage().hearts[lives - 1]->object() : nullptr;
    EXPECT_FALSE(motion.progress(Motion::Kind::Pop, verdict)) << "no frame yet";
    app.frame();
    EXPECT_TRUE(motion.progress(Motion::Kind::Pop, verdict));
    EXPECT_EQ(motion.progress(Motion::Kind::Break, heart).has_value(), !right);
    for (int i = 0; i < 15; ++i) app.frame();
    EXPECT_FALSE(motion.any());
    ASSERT_TRUE(app.tap(stage().continueButton));
    for (int i = 0; i < 30; ++i) app.frame();
  }
}

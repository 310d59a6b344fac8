// A finger on the flat stage's options, as a phone gives it: a press, moves and a release. Only a
// release on the option the press began on answers; sliding off before letting go changes
// nothing (no answer, no lost heart), and the option shows pressed only while the finger is on it.

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "training/FlatStage.h"
#include "training/StageFixture.h"

namespace {

struct FlatTouch : StageFixture<FlatStage> {
  FlatTouch() : StageFixture("FlatStage", StageStyle::Flat, bundledBank()) {}
  // A fresh run: its first question, every life.
  void restart() {
    auto pool = bankPool(bank(), {"être", "parler", "avoir", "finir"}, {Tense::PRÉSENT});
    pool.resize(10);
    start(pool, 10);
  }
  Object* wrongOption() {
    for (Object* o : stage().optionButtons)
      if (o->findInTree<Text>()->text() != stage().correctOne) return o;
    return nullptr;
  }
  Vec2 centre(Object* o) {
    app.runtime.layout();
    return o->screenRect().centre();
  }
};

// Where the finger goes after pressing the centre of a wrong option, in pixels from there.
struct Path {
  const char* what;
  std::vector<Vec2> moves;  // relative to the press; the release is at the last one
  bool answers;
};

}  // namespace

TEST_F(FlatTouch, OnlyAReleaseOnThePressedOptionAnswers) {
  const Path paths[] = {
      {"held still", {}, true},
      {"a small wobble stays on it", {{6, 4}, {-5, 3}}, true},
      {"slid off sideways", {{0, 0}, {2000, 0}}, false},
      {"slid off and back on", {{2000, 0}, {10, 0}}, true},
      {"slid down onto the option below", {{0, 160}, {0, 330}}, false},
      {"slid off the screen's edge", {{-5000, 0}}, false},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    restart();
    const int lives = stage().livesLeft;
    Object* option = wrongOption();
    ASSERT_TRUE(option);
    Vec2 at = centre(option);
    Runtime& rt = app.runtime;
    rt.pointerDown(at);
    EXPECT_EQ(rt.pressed(), option);
    Vec2 last = at;
    for (Vec2 d : path.moves) {
      last = {at.x + d.x, at.y + d.y};
      rt.pointerMove(last);
    }
    EXPECT_EQ(rt.pressed() == option, path.answers) << "pressed while the finger is on it";
    rt.pointerUp(last);
    EXPECT_EQ(rt.pressed(), nullptr);
    EXPECT_EQ(stage().continueButton->shownInHierarchy(), path.answers);
    EXPECT_EQ(stage().livesLeft, path.answers ? lives - 1 : lives);
  }
}

TEST_F(FlatTouch, ASwitchedOffControlNeverLooksPressed) {
  restart();
  Runtime& rt = app.runtime;
  // The progress markers take taps only once the run is over.
  Object* marker = stage().markers[0];
  rt.pointerDown(centre(marker));
  EXPECT_EQ(rt.pressed(), nullptr);
  rt.pointerUp(centre(marker));
  EXPECT_FALSE(stage().questionPanel->activeSelf());
  // An answered question's options are switched off too.
  Object* option = wrongOption();
  ASSERT_TRUE(app.tap(option));
  rt.pointerDown(centre(option));
  EXPECT_EQ(rt.pressed(), nullptr);
  rt.pointerUp(centre(option));
  EXPECT_EQ(rt.pressed(), nullptr);
}

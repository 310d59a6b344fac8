// Both stages say the question's whole right line once after the verdict, behind the top bar's
// speaker toggle (on by default, remembered under its own key), at the learner's speed.

#include <gtest/gtest.h>

#include "model/SpeechSettings.h"
#include "platform/Toggle.h"
#include "training/FlatStage.h"
#include "training/MountainStage.h"
#include "training/StageFixture.h"

namespace {

template <class Stage>
struct StageSpeech : StageFixture<Stage> {
  StageSpeech()
      : StageFixture<Stage>(
            std::is_same_v<Stage, FlatStage> ? "FlatStage" : "MountainStage",
            std::is_same_v<Stage, FlatStage> ? StageStyle::Flat : StageStyle::Mountain,
            bundledBank()) {}
  // Two questions whose lines say more than their display forms: a liaison and an elision.
  void startTwo() {
    this->start({this->q("avoir", Tense::PRÉSENT, 5), this->q("avoir", Tense::PRÉSENT, 0)}, 2);
  }
  void answer(bool right) {
    Stage& s = this->stage();
    for (Object* o : s.optionButtons)
      if ((o->findInTree<Text>()->text() == s.correctOne) == right) {
        ASSERT_TRUE(this->app.tap(o));
        return;
      }
    FAIL() << "no such option";
  }
  void next() {
    ASSERT_TRUE(this->app.tap(this->stage().continueButton));
    this->app.frame();
  }
  Toggle& speaker() { return *this->stage().speakerToggle; }
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (auto& u : this->app.speech.spoken) out.push_back(u.text);
    return out;
  }
};

using Stages = ::testing::Types<FlatStage, MountainStage>;
TYPED_TEST_SUITE(StageSpeech, Stages);

TYPED_TEST(StageSpeech, SaysTheRightLineOnceAfterEachVerdictRightOrWrong) {
  this->startTwo();
  ASSERT_NE(this->stage().speakerToggle, nullptr);
  EXPECT_TRUE(this->speaker().isOn()) << "on by default";
  EXPECT_TRUE(this->heard().empty()) << "nothing is said before an answer";
  this->answer(true);
  EXPECT_EQ(this->heard(), (std::vector<std::string>{"ils ont"}));
  // The options are off after the verdict: a second tap says nothing more.
  this->answer(false);
  EXPECT_EQ(this->heard().size(), 1u);
  this->next();
  this->answer(false);
  EXPECT_EQ(this->heard(), (std::vector<std::string>{"ils ont", "j'ai"}));
  EXPECT_EQ(this->app.sound.played, (std::vector<std::string>{"acierto", "fallo"}));
  EXPECT_FLOAT_EQ(this->app.speech.spoken[0].speed, Speech::kNormalSpeed);
}

TYPED_TEST(StageSpeech, TheSpeakerToggleSilencesAnswersAndIsRememberedForBothStages) {
  this->startTwo();
  ASSERT_TRUE(this->app.tap(&this->speaker().object()));
  EXPECT_FALSE(this->speaker().isOn());
  EXPECT_EQ(this->app.store.getInt(SpeechSettings::kAnswersKey, -1), 0);
  this->answer(true);
  EXPECT_TRUE(this->heard().empty());
  EXPECT_EQ(this->app.sound.played, (std::vector<std::string>{"acierto"})) << "clips still play";

  // Another run, of the other style too, starts silent; turning it on again is kept as well.
  this->startTwo();
  EXPECT_FALSE(this->speaker().isOn());
  using Other = std::conditional_t<std::is_same_v<TypeParam, FlatStage>, MountainStage, FlatStage>;
  this->app.open(std::is_same_v<Other, FlatStage> ? "FlatStage" : "MountainStage");
  this->app.frame();
  Toggle* other = this->app.template controller<Other>().speakerToggle;
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->isOn());
  ASSERT_TRUE(this->app.tap(&other->object()));
  EXPECT_TRUE(SpeechSettings(this->app.store).answersSpoken());
}

TYPED_TEST(StageSpeech, SaysAnswersSlowlyWhenTheLearnerChoseLent) {
  SpeechSettings(this->app.store).setSlow(true);
  this->startTwo();
  this->answer(true);
  ASSERT_EQ(this->app.speech.spoken.size(), 1u);
  EXPECT_FLOAT_EQ(this->app.speech.spoken[0].speed, Speech::kSlowSpeed);
}

}  // namespace

// What both stages teach after each answer, on their real layouts and the real bank: the whole
// line, its verb and tense under the verdict; the score on the end panel; and in the question
// panel, for a wrong answer only, what was wrong.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/AppState.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/VerdictTexts.h"
#include "training/FlatStage.h"
#include "training/MountainStage.h"
#include "training/ProgressMarker.h"
#include "training/StageFixture.h"

namespace {

const std::string kNb = "\u00A0";

struct FlatTeaching : StageFixture<FlatStage> {
  FlatTeaching() : StageFixture("FlatStage", StageStyle::Flat, bundledBank()) {}
};
struct MountainTeaching : StageFixture<MountainStage> {
  MountainTeaching() : StageFixture("MountainStage", StageStyle::Mountain, bundledBank()) {}
};

// The option of the question on screen whose caption reads right (or not).
template <class Stage>
Object* option(Stage& stage, bool right) {
  for (Object* o : stage.optionButtons)
    if ((o->findInTree<Text>()->text() == stage.correctOne) == right) return o;
  return nullptr;
}

template <class Fixture>
void answerAll(Fixture& f, const std::vector<bool>& rights) {
  for (bool right : rights) {
    ASSERT_TRUE(f.app.tap(option(f.stage(), right)));
    ASSERT_TRUE(f.app.tap(f.stage().continueButton));
    f.app.frame();
  }
}

}  // namespace

TEST_F(MountainTeaching, TheWholeLineFollowsTheVerdictAndLeavesWithIt) {
  start({q("être", Tense::PLUS_QUE_PARFAIT, 1), q("aller", Tense::PASSÉ_COMPOSÉ, 0)}, 2);
  EXPECT_FALSE(stage().wholeAnswerLabel->object().shownInHierarchy());
  ASSERT_TRUE(app.tap(option(stage(), false)));
  EXPECT_TRUE(stage().wholeAnswerLabel->object().shownInHierarchy());
  EXPECT_EQ(stage().wholeAnswerLabel->text(), "Tu avais été");
  EXPECT_EQ(stage().answerVerbTenseLabel->text(), "être \u00B7 PLUS QUE PARFAIT");
  ASSERT_TRUE(app.tap(stage().continueButton));
  EXPECT_FALSE(stage().wholeAnswerLabel->object().shownInHierarchy());
  app.frame();
  ASSERT_TRUE(app.tap(option(stage(), true)));
  // An elided subject joins its form with the typographic apostrophe.
  EXPECT_EQ(stage().wholeAnswerLabel->text(), "Je suis allé");
}

TEST_F(FlatTeaching, TheWholeLineShowsAfterEveryAnswer) {
  start({q("aimer", Tense::PASSÉ_COMPOSÉ, 0)}, 1);
  ASSERT_TRUE(app.tap(option(stage(), true)));
  EXPECT_EQ(stage().wholeAnswerLabel->text(), "J\u2019ai aimé");
  EXPECT_EQ(stage().answerVerbTenseLabel->text(), "aimer \u00B7 PASSÉ COMPOSÉ");
}

TEST_F(MountainTeaching, TheEndPanelCountsTheRightAnswersOfTheRun) {
  auto pool = bankPool(bank(), {"avoir"}, {Tense::FUTUR_SIMPLE});
  start(pool, 5);
  answerAll(*this, {true, false, true, true, false});
  EXPECT_EQ(stage().endScoreLabel->text(), "3 / 5");
}

TEST_F(FlatTeaching, ALostRunCountsTheQuestionsItNeverReachedAsMissed) {
  start(bankPool(bank(), {"parler", "finir"}, {Tense::PRÉSENT}), 10);
  answerAll(*this, {true, false, false, false});
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());
  EXPECT_EQ(stage().endScoreLabel->text(), "1 / 10");
}

TEST_F(MountainTeaching, TheQuestionPanelNamesTheMistakeOfAWrongAnswerOnly) {
  start({q("parler", Tense::PRÉSENT, 0), q("parler", Tense::PRÉSENT, 1)}, 2);
  Object* wrong = option(stage(), false);
  const std::string tapped = wrong->findInTree<Text>()->text();
  answerAll(*this, {false, true});
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(0)));
  EXPECT_TRUE(stage().panelMistakeLabel->object().shownInHierarchy());
  // Every wrong choice of this stage is the same person in another tense: it is named.
  EXPECT_EQ(
      stage().panelMistakeLabel->text().rfind("«" + kNb + tapped + kNb + "»" + kNb + ": c’est ", 0),
      0u)
      << stage().panelMistakeLabel->text();
  ASSERT_TRUE(app.tap(app.find("Canvas/QuestionPanel/Card/Header/CloseButton")));
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(1)));
  EXPECT_FALSE(stage().panelMistakeLabel->object().shownInHierarchy());
  EXPECT_FALSE(stage().panelMistakeSpanishLabel->object().shownInHierarchy());
}

TEST_F(FlatTeaching, TheQuestionPanelNamesTheFormsSubjectAndTheOneTapped) {
  start({q("parler", Tense::PRÉSENT, 4)}, 1);  // [vous] [parlez]: options je, tu, vous
  Object* tu = nullptr;
  for (Object* o : stage().optionButtons)
    if (o->findInTree<Text>()->text() == "Tu") tu = o;
  ASSERT_NE(tu, nullptr);
  ASSERT_TRUE(app.tap(tu));
  ASSERT_TRUE(app.tap(stage().continueButton));
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(0)));
  EXPECT_EQ(stage().panelMistakeLabel->text(), "«" + kNb + "parlez" + kNb + "» va avec «" + kNb +
                                                   "vous" + kNb + "», pas avec «" + kNb + "tu" +
                                                   kNb + "»");
  EXPECT_FALSE(stage().panelMistakeSpanishLabel->object().shownInHierarchy());
}

TEST_F(FlatTeaching, TheCardNamesTheVerbWithItsMeaning) {
  start({q("rester", Tense::PRÉSENT, 0)}, 1);
  EXPECT_EQ(stage().glossLabel->text(), "rester \u2014 quedarse");
}

TEST_F(MountainTeaching, TheCardGivesTheMeaningUnderTheVerb) {
  start({q("parler", Tense::PRÉSENT, 0)}, 1);
  EXPECT_EQ(stage().glossLabel->text(), "hablar");
}

TEST_F(MountainTeaching, RedoingTheMistakesRunsExactlyTheQuestionsAnsweredWrong) {
  start(bankPool(bank(), {"avoir"}, {Tense::FUTUR_SIMPLE}), 6);
  const std::vector<Question> asked = stage().questions();
  answerAll(*this, {true, false, true, false, false, true});
  ASSERT_TRUE(stage().redoMistakesButton->shownInHierarchy());
  ASSERT_TRUE(app.tap(stage().redoMistakesButton));
  ASSERT_TRUE(stage().redoPanel->shownInHierarchy());
  ASSERT_TRUE(app.tap(app.find("Canvas/RedoPanel/Card/FlatButton")));
  EXPECT_EQ(app.runtime.screenName(), "FlatStage");
  AppState& g = app.state;
  EXPECT_EQ(g.questionCount, 3);
  EXPECT_EQ(g.stageStyle, StageStyle::Flat);
  // The run's pool is the missed questions in the order they were asked; the new stage asks
  // its own shuffle of them.
  std::vector<Question> missed = {asked[1], asked[3], asked[4]};
  ASSERT_TRUE(g.questionPool.has_value());
  EXPECT_EQ(*g.questionPool, missed);
  std::vector<Question> run = app.controller<FlatStage>().questions();
  std::sort(run.begin(), run.end(), [](auto& a, auto& b) { return a.line < b.line; });
  std::sort(missed.begin(), missed.end(), [](auto& a, auto& b) { return a.line < b.line; });
  EXPECT_EQ(run, missed);
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 0);  // nothing recorded
}

// A stage number that names no stage (a layout's slip) is refused where it comes in: the run
// stays on its end panel, its choices as they were, and the log says why.
TEST_F(MountainTeaching, ARedoToANumberOfNoStageStaysAndSaysWhy) {
  start(bankPool(bank(), {"avoir"}, {Tense::FUTUR_SIMPLE}), 6);
  const std::vector<Question> pool = *app.state.questionPool;
  answerAll(*this, {true, false, true, false, false, true});
  for (int number : {-1, 2, 7}) {
    SCOPED_TRACE(number);
    app.log.lines.clear();
    stage().redoMistakes(number);
    app.runtime.applyPendingScreen();
    EXPECT_EQ(app.runtime.screenName(), "MountainStage");
    EXPECT_EQ(*app.state.questionPool, pool);
    EXPECT_EQ(app.state.questionCount, 6);
    ASSERT_EQ(app.log.lines.size(), 1u);
    EXPECT_EQ(app.log.lines[0].first, "error");
    EXPECT_NE(app.log.lines[0].second.find(std::to_string(number)), std::string::npos);
  }
}

TEST_F(FlatTeaching, AWinWithoutMistakesOffersNoRedo) {
  start(bankPool(bank(), {"parler"}, {Tense::PRÉSENT}), 3);
  answerAll(*this, {true, true, true});
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());
  EXPECT_FALSE(stage().redoMistakesButton->shownInHierarchy());
}

TEST_F(FlatTeaching, TheVerdictsAreTheRecordsOwnNotReadBackFromTheMarkers) {
  // suis, es, est: right, wrong, right.
  start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 1), q("être", Tense::PRÉSENT, 2)},
        3);
  answerAll(*this, {true, false});
  ASSERT_TRUE(app.tap(option(stage(), true)));
  // The wrong answer's mark repainted as right by hand before the run ends.
  stage().markers[1]->get<ProgressMarker>()->markImage->setPicture(stage().rightMarkerPicture);
  ASSERT_TRUE(app.tap(stage().continueButton));

  EXPECT_EQ(stage().endScoreLabel->text(), "2 / 3");
  const std::pair<int, std::string_view> panels[] = {{0, verdict::kPass}, {1, verdict::kFail}};
  for (const auto& [marker, verdict] : panels) {
    SCOPED_TRACE(marker);
    ASSERT_TRUE(app.tap(stage().endMarkerParent->child(marker)));
    EXPECT_EQ(stage().panelVerdictLabel->text(), verdict);
    stage().closeQuestionPanel();
  }
  // The run over the mistakes asks the second question only.
  ASSERT_TRUE(app.tap(stage().redoMistakesButton));
  ASSERT_TRUE(app.tap(app.find("Canvas/RedoPanel/Card/FlatButton")));
  ASSERT_EQ(app.runtime.screenName(), "FlatStage");
  app.frame();
  EXPECT_EQ(stage().markers.size(), 1u);
  EXPECT_EQ(stage().verbLabel->text(), "es");
}

// The flat stage on its real layout and the real bank, with scripted draws. Unscripted draws
// are the lower bound of their range, so a shuffle without draws keeps the order.

#include <gtest/gtest.h>

#include "platform/Image.h"
#include "support/TestApp.h"
#include "training/FlatStage.h"
#include "training/OptionButtonParts.h"
#include "training/ProgressMarker.h"
#include "training/StageFixture.h"

namespace {

const std::string kPass = "Bravo\u00A0!";
const std::string kFail = "Dommage\u00A0!";

struct Flat : StageFixture<FlatStage> {
  explicit Flat(const std::string& bank = bundledBank())
      : StageFixture("FlatStage", StageStyle::Flat, bank) {}
  std::vector<Question> twentyQuestions() {
    auto pool = bankPool(bank(), {"être", "parler", "avoir", "finir"}, {Tense::PRÉSENT});
    pool.resize(20);
    return pool;
  }
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (Text* label : stage().optionLabels) out.push_back(label->text());
    return out;
  }
  Object* optionReading(const std::string& caption) {
    for (Object* o : stage().optionButtons)
      if (o->findInTree<Text>()->text() == caption) return o;
    return nullptr;
  }
  Object* wrongOption() {
    for (Object* o : stage().optionButtons)
      if (o->findInTree<Text>()->text() != stage().correctOne) return o;
    return nullptr;
  }
  Image* mark(int i) { return stage().markers[i]->get<ProgressMarker>()->markImage; }
  void answer(bool right) {
    ASSERT_TRUE(app.tap(right ? optionReading(stage().correctOne) : wrongOption()));
  }
  void answerAndGoOn(bool right) {
    answer(right);
    ASSERT_TRUE(app.tap(stage().continueButton));
    app.frame();
  }
};

struct FlatSameSubject : Flat {
  FlatSameSubject() : Flat(stageFixtureBank("same-subject.yaml")) {}
};
struct FlatSharedImperative : Flat {
  FlatSharedImperative() : Flat(stageFixtureBank("shared-imperative.yaml")) {}
};

}  // namespace

TEST_F(Flat, ShufflesTheWholePoolFrontToBackAndAsksOnlyTheFirstQuestionCount) {
  auto pool = bankPool(bank(), {"être"}, {Tense::PRÉSENT});  // six lines
  for (int draw : {3, 5, 2, 4, 4, 5}) app.random.push(draw);
  start(pool, 5);
  // i=0<->3, 1<->5, 2 stays, 3<->4, 4 stays, 5 stays.
  std::vector<Question> expected = {pool[3], pool[5], pool[2], pool[4], pool[0], pool[1]};
  EXPECT_EQ(stage().questions(), expected);
  // The stage asks its own copy: the pool stays as generation left it.
  EXPECT_EQ(*app.state.questionPool, pool);
  std::vector<std::pair<int, int>> shuffle = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}};
  std::vector<std::pair<int, int>> options = {{0, 3}, {1, 3}, {2, 3}};
  shuffle.insert(shuffle.end(), options.begin(), options.end());
  EXPECT_EQ(app.random.asked, shuffle);
  EXPECT_EQ(stage().markers.size(), 5u);
  EXPECT_EQ(stage().markerParent->children().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(stage().markers[i]->findInTree<Text>()->text(), std::to_string(i + 1));
    EXPECT_EQ(stage().markers[i]->get<ProgressMarker>()->index, i);
    EXPECT_FALSE(mark(i)->object().activeSelf());
  }
  // The first question asked is the shuffled pool's first: "[nous] [sommes]".
  EXPECT_EQ(stage().verbLabel->text(), "sommes");
  EXPECT_EQ(stage().correctOne, "Nous");
}

TEST_F(Flat, LivesFollowTheQuestionCount) {
  struct Case {
    int count, lives;
    std::vector<bool> heartsShown;
  } cases[] = {{20, 4, {true, true, true, true, false}},
               {10, 3, {true, true, true, false, false}},
               {5, 5, {true, true, true, true, true}},
               {15, 5, {true, true, true, true, true}},
               {1, 5, {true, true, true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    start(twentyQuestions(), c.count);
    EXPECT_EQ(stage().livesLeft, c.lives);
    for (int h = 0; h < 5; ++h) {
      EXPECT_EQ(stage().hearts[h]->object().activeSelf(), c.heartsShown[h]);
      EXPECT_EQ(stage().hearts[h]->picture().name, "heart-full");
    }
    EXPECT_EQ(stage().markers.size(), static_cast<std::size_t>(c.count));
  }
}

TEST_F(Flat, TwentyMarkersFitInTwoRowsWithoutOverlapping) {
  start(twentyQuestions(), 20);
  app.runtime.layout();
  for (int i = 0; i < 20; ++i)
    for (int j = i + 1; j < 20; ++j) {
      Rect a = stage().markers[i]->screenRect(), b = stage().markers[j]->screenRect();
      bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  Rect column = stage().markerParent->screenRect();
  for (Object* m : stage().markers) {
    EXPECT_GE(m->screenRect().x, column.x);
    EXPECT_LE(m->screenRect().x + m->screenRect().w, column.x + column.w);
  }
}

TEST_F(Flat, WrongChoicesAreTheFirstOtherPersonsInLineOrderAndNeverShareTheForm) {
  struct Case {
    Question question;
    std::vector<std::string> options;  // before the shuffle, which these draws leave alone
  } cases[] = {
      // Six different forms: the subjects of lines 2 and 3.
      {q("être", Tense::PRÉSENT, 0), {"tu", "il/elle/on", "je"}},
      {q("être", Tense::PRÉSENT, 4), {"je", "tu", "vous"}},
      // "il parle" shares "je parle"'s form, so it is never offered with it.
      {q("parler", Tense::PRÉSENT, 0), {"tu", "nous", "je"}},
      {q("parler", Tense::PRÉSENT, 2), {"tu", "nous", "il/elle/on"}},
      {q("être", Tense::SUBJONCTIF_PRÉSENT, 1), {"qu'il/elle/on", "que nous", "que tu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.line);
    start({c.question}, 1);
    ASSERT_EQ(stage().records.size(), 1u);
    EXPECT_EQ(stage().records[0].options, c.options);
    EXPECT_EQ(stage().records[0].rightIndex, 2);
  }
}

TEST_F(Flat, OptionsAndTheRightAnswerAreCapitalised) {
  start({q("être", Tense::SUBJONCTIF_PRÉSENT, 2)}, 1);  // [qu'il/elle/on] [soit]
  EXPECT_EQ(stage().verbLabel->text(), "soit");
  EXPECT_EQ(captions(), (std::vector<std::string>{"Que je", "Que tu", "Qu'il/elle/on"}));
  EXPECT_EQ(stage().correctOne, "Qu'il/elle/on");
}

TEST_F(Flat, TheImperativeOffersItsThreeSubjectsInRandomOrder) {
  app.random.push(0);  // the pool of one
  for (int draw : {2, 2, 2}) app.random.push(draw);
  start({q("être", Tense::IMPÉRATIF, 3)}, 1);  // [(nous)] [soyons]
  // (tu) (nous) (vous): 0<->2, then 1<->2.
  EXPECT_EQ(stage().records[0].options, (std::vector<std::string>{"(vous)", "(tu)", "(nous)"}));
  EXPECT_EQ(captions(), (std::vector<std::string>{"(vous)", "(tu)", "(nous)"}));
  EXPECT_EQ(stage().correctOne, "(nous)");
  EXPECT_EQ(stage().records[0].rightIndex, 2);
  EXPECT_EQ(stage().verbLabel->text(), "soyons");
}

TEST_F(FlatSameSubject, AnOptionReadingLikeTheRightSubjectIsNeverOfferedAndTheRightOneAlwaysIs) {
  struct Case {
    Question question;
    int tapped;
    std::string verdict;
  } cases[] = {
      // "je doublais" and "JE doublerai" would read like the right "Je": the other person and
      // then the imperative's first subject stand in for them.
      {q("doubler", Tense::PRÉSENT, 0), 2, kPass},
      {q("doubler", Tense::PRÉSENT, 0), 0, kFail},
      // A verb the bank lacks: the same tense of the other verbs, then the imperative's
      // subjects, with the right subject among the options.
      {{Tense::PRÉSENT, "Inconnu", "[je] [inconnais]"}, 2, kPass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.line + " tapping " + std::to_string(c.tapped));
    start({c.question}, 1);
    EXPECT_EQ(stage().records[0].options, (std::vector<std::string>{"tu", "(tu)", "je"}));
    EXPECT_EQ(captions(), (std::vector<std::string>{"Tu", "(tu)", "Je"}));
    EXPECT_EQ(stage().correctOne, "Je");
    EXPECT_EQ(stage().records[0].rightIndex, 2);
    ASSERT_TRUE(app.tap(stage().optionButtons[c.tapped]));
    std::vector<bool> greens;
    for (Object* o : stage().optionButtons)
      greens.push_back(o->get<OptionButtonParts>()->backgroundImage->color() == kGreen);
    EXPECT_EQ(greens, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(stage().verdictLabel->text(), c.verdict);
    EXPECT_EQ(stage().livesLeft, c.verdict == kPass ? 5 : 4);
  }
}

TEST_F(Flat, APersonSharingTheFormIsNeverOfferedAsWrong) {
  struct Case {
    Question question;
    std::vector<std::string> options;  // before the shuffle, which these draws leave alone
  } cases[] = {
      // "peux" is je's ("peux/puis") and tu's: neither is offered against the other.
      {q("pouvoir", Tense::PRÉSENT, 0), {"il/elle/on", "nous", "je"}},
      {q("pouvoir", Tense::PRÉSENT, 1), {"il/elle/on", "nous", "tu"}},
      {q("parler", Tense::IMPARFAIT, 1), {"il/elle/on", "nous", "tu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.line);
    start({c.question}, 1);
    EXPECT_EQ(stage().records[0].options, c.options);
  }
}

TEST_F(FlatSharedImperative, APersonSharingTheFormIsRightWhenTappedAndGreenInThePanel) {
  start({q("dire", Tense::IMPÉRATIF, 1)}, 1);  // [(tu)] [dis], and [(vous)] [dites/dis]
  EXPECT_EQ(captions(), (std::vector<std::string>{"(tu)", "(nous)", "(vous)"}));
  EXPECT_EQ(stage().correctOne, "(tu)");
  EXPECT_EQ(stage().records[0].rightIndex, 0);
  EXPECT_EQ(stage().records[0].alsoRightIndices, (std::vector<std::int32_t>{2}));
  ASSERT_TRUE(app.tap(stage().optionButtons[2]));
  EXPECT_EQ(stage().verdictLabel->text(), kPass);
  EXPECT_EQ(stage().livesLeft, 5);
  std::vector<bool> greens;
  for (Object* o : stage().optionButtons)
    greens.push_back(o->get<OptionButtonParts>()->backgroundImage->color() == kGreen);
  EXPECT_EQ(greens, (std::vector<bool>{true, false, true}));
  ASSERT_TRUE(app.tap(stage().continueButton));
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(0)));
  std::vector<bool> panel;
  for (Object* box : stage().panelBoxes) panel.push_back(box->get<Image>()->color() == kGreen);
  EXPECT_EQ(panel, (std::vector<bool>{true, false, true}));
}

TEST_F(Flat, ARightAnswerTurnsTheRightOptionGreenAndMarksTheMarker) {
  start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 1)}, 2);
  answer(true);
  EXPECT_TRUE(stage().continueButton->activeSelf());
  EXPECT_TRUE(stage().verdictLabel->object().activeSelf());
  EXPECT_EQ(stage().verdictLabel->text(), kPass);
  EXPECT_EQ(stage().verdictLabel->color(), kGreenDark);
  EXPECT_EQ(app.sound.played, (std::vector<std::string>{"acierto"}));
  for (Object* o : stage().optionButtons) {
    auto* parts = o->get<OptionButtonParts>();
    bool right = parts->captionLabel->text() == "Je";
    // The right option, tapped, turns green under ink; the wrong ones keep their rest look.
    EXPECT_EQ(parts->captionLabel->color(), kExpectedInk);
    EXPECT_EQ(parts->markImage->color(), kExpectedInk);
    EXPECT_EQ(parts->backgroundImage->picture().name, right ? "plain" : "card");
    EXPECT_EQ(parts->backgroundImage->color(), right ? kGreen : Color::white());
    EXPECT_EQ(parts->markImage->picture().name, right ? "mark-right-white" : "option-arrow");
    EXPECT_EQ(parts->tapRing->activeSelf(), right);
    EXPECT_FALSE(o->get<Button>()->interactable());
  }
  EXPECT_EQ(stage().markers[0]->findInTree<Text>()->text(), "");
  EXPECT_TRUE(mark(0)->object().activeSelf());
  EXPECT_EQ(mark(0)->picture().name, "marker-right");
  EXPECT_EQ(stage().livesLeft, 5);

  // Continue resets the options at once and paints the next question on the next frame.
  ASSERT_TRUE(app.tap(stage().continueButton));
  EXPECT_FALSE(stage().continueButton->activeSelf());
  EXPECT_FALSE(stage().verdictLabel->object().activeSelf());
  for (Object* o : stage().optionButtons) {
    auto* parts = o->get<OptionButtonParts>();
    EXPECT_EQ(parts->captionLabel->color(), kExpectedInk);
    EXPECT_EQ(parts->backgroundImage->picture().name, "card");
    EXPECT_EQ(parts->backgroundImage->color(), Color::white());
    EXPECT_EQ(parts->markImage->picture().name, "option-arrow");
    EXPECT_EQ(parts->markImage->color(), kExpectedInk);
    EXPECT_TRUE(o->get<Button>()->interactable());
  }
  EXPECT_EQ(stage().verbLabel->text(), "suis");
  app.frame();
  EXPECT_EQ(stage().verbLabel->text(), "es");
  EXPECT_EQ(stage().index, 1);
}

TEST_F(Flat, OnlyTheTappedOptionIsRingedAndOnlyATappedWrongOneTurnsRed) {
  // What each option looks like once answered, by whether it is right and whether it was
  // tapped: the right one green under ink, a tapped wrong one red under white, the others as
  // they were at rest.
  struct Look {
    const char* background;
    Color fill, caption;
    const char* mark;
  };
  const Look rightOne{"plain", kGreen, kExpectedInk, "mark-right-white"};
  const Look tappedWrong{"plain", kRedDark, Color::white(), "mark-wrong-white"};
  const Look atRest{"card", Color::white(), kExpectedInk, "option-arrow"};
  for (bool tapRight : {true, false}) {
    SCOPED_TRACE(tapRight ? "right tapped" : "wrong tapped");
    start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 1)}, 2);
    Object* tapped = tapRight ? optionReading(stage().correctOne) : wrongOption();
    ASSERT_TRUE(app.tap(tapped));
    int red = 0;
    for (Object* o : stage().optionButtons) {
      auto* parts = o->get<OptionButtonParts>();
      const bool right = parts->captionLabel->text() == stage().correctOne;
      const Look& look = right ? rightOne : (o == tapped ? tappedWrong : atRest);
      EXPECT_EQ(parts->tapRing->activeSelf(), o == tapped) << parts->captionLabel->text();
      EXPECT_EQ(parts->backgroundImage->picture().name, look.background)
          << parts->captionLabel->text();
      EXPECT_EQ(parts->backgroundImage->color(), look.fill) << parts->captionLabel->text();
      EXPECT_EQ(parts->captionLabel->color(), look.caption) << parts->captionLabel->text();
      EXPECT_EQ(parts->markImage->picture().name, look.mark) << parts->captionLabel->text();
      red += parts->backgroundImage->color() == kRedDark;
    }
    EXPECT_EQ(red, tapRight ? 0 : 1);
    // The next question takes every ring away.
    ASSERT_TRUE(app.tap(stage().continueButton));
    for (Object* o : stage().optionButtons)
      EXPECT_FALSE(o->get<OptionButtonParts>()->tapRing->activeSelf());
  }
}

TEST_F(Flat, AWrongAnswerCostsTheLastHeartShown) {
  start(twentyQuestions(), 10);
  answerAndGoOn(false);
  EXPECT_EQ(stage().livesLeft, 2);
  answer(false);
  EXPECT_EQ(stage().verdictLabel->text(), kFail);
  EXPECT_EQ(stage().verdictLabel->color(), kRedDark);
  EXPECT_EQ(app.sound.played, (std::vector<std::string>{"fallo", "fallo"}));
  EXPECT_EQ(mark(1)->picture().name, "marker-wrong");
  EXPECT_EQ(stage().livesLeft, 1);
  std::vector<std::string> hearts;
  for (Image* h : stage().hearts) hearts.push_back(h->picture().name);
  EXPECT_EQ(hearts, (std::vector<std::string>{"heart-full", "heart-grey", "heart-grey",
                                              "heart-full", "heart-full"}));
}

TEST_F(Flat, ATapOnASwitchedOffOptionDoesNothing) {
  start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 1)}, 2);
  answer(true);
  app.sound.played.clear();
  app.tap(wrongOption());
  app.tap(optionReading("Je"));
  EXPECT_TRUE(app.sound.played.empty());
  EXPECT_EQ(mark(0)->picture().name, "marker-right");
  EXPECT_EQ(stage().livesLeft, 5);
  EXPECT_EQ(stage().verdictLabel->text(), kPass);
}

TEST_F(Flat, TheRunEndsAtTheContinueAfterTheLastLife) {
  start(twentyQuestions(), 10);
  answerAndGoOn(false);
  answerAndGoOn(true);
  answerAndGoOn(false);
  answer(false);
  EXPECT_EQ(stage().livesLeft, 0);
  EXPECT_FALSE(stage().endPanel->activeSelf());
  ASSERT_TRUE(app.tap(stage().continueButton));
  EXPECT_EQ(stage().index, 4);
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());
  EXPECT_EQ(stage().endPanel->get<Image>()->color(), kRed);
  EXPECT_EQ(stage().endTitleLabel->text(), kFail);
  EXPECT_EQ(stage().endSubtitleLabel->text(), "Vérifie tes réponses et essaie encore !");
  app.frame();
  EXPECT_EQ(app.runtime.pendingSteps(), 0u);
  EXPECT_EQ(stage().records.size(), 4u);

  // Every marker is copied as it stands; the questions never reached keep their numbers.
  ASSERT_EQ(stage().endMarkerParent->children().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    Object* copy = stage().endMarkerParent->child(i);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_TRUE(copy->get<Button>()->interactable());
    EXPECT_EQ(copy->get<ProgressMarker>()->index, i);
    auto* copyMark = copy->get<ProgressMarker>()->markImage;
    EXPECT_NE(copyMark, mark(i));
    EXPECT_EQ(copyMark->object().activeSelf(), i < 4);
    EXPECT_EQ(copy->findInTree<Text>()->text(), i < 4 ? "" : std::to_string(i + 1));
  }
  EXPECT_EQ(stage().endMarkerParent->child(1)->get<ProgressMarker>()->markImage->picture().name,
            "marker-right");
  // An untouched marker opens nothing; an answered one opens its question.
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(6)));
  EXPECT_FALSE(stage().questionPanel->activeSelf());
  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(1)));
  EXPECT_TRUE(stage().questionPanel->shownInHierarchy());
  EXPECT_EQ(stage().panelNumberLabel->text(), "ITEM 2");
}

TEST_F(Flat, TheLastAnswerWithALifeLeftEndsWithBravoEvenAfterMistakes) {
  start(twentyQuestions(), 5);
  answerAndGoOn(false);
  answerAndGoOn(true);
  answerAndGoOn(false);
  answerAndGoOn(true);
  answer(false);
  ASSERT_TRUE(app.tap(stage().continueButton));
  EXPECT_EQ(stage().livesLeft, 2);
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());
  EXPECT_EQ(stage().endPanel->get<Image>()->color(), kGreen);
  EXPECT_EQ(stage().endTitleLabel->text(), kPass);
  EXPECT_EQ(stage().endSubtitleLabel->text(), "N\u2019oublie pas de vérifier tes réponses.");
  EXPECT_EQ(stage().endMarkerParent->children().size(), 5u);
}

TEST_F(Flat, TheQuestionPanelShowsTheOptionsWithTheRightOneGreen) {
  for (int draw : {0, 0}) app.random.push(draw);     // the pool stays as it is
  for (int draw : {1, 2, 2}) app.random.push(draw);  // options of question 1: [tu, je, il]
  start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 4)}, 2);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Il/elle/on", "Je", "Tu"}));
  answerAndGoOn(false);
  answer(true);
  ASSERT_TRUE(app.tap(stage().continueButton));

  struct Case {
    int marker;
    std::string item, form, verdict;
    Color verdictColor;
    std::vector<std::string> boxes;
    int green;
  } cases[] = {{0, "ITEM 1", "suis", kFail, kRedDark, {"Il/elle/on", "Je", "Tu"}, 1},
               {1, "ITEM 2", "êtes", kPass, kGreenDark, {"Je", "Tu", "Vous"}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(app.tap(stage().endMarkerParent->child(c.marker)));
    EXPECT_TRUE(stage().questionPanel->shownInHierarchy());
    EXPECT_EQ(stage().panelNumberLabel->text(), c.item);
    EXPECT_EQ(stage().panelVerbLabel->text(), c.form);
    for (int i = 0; i < 3; ++i) {
      Object* box = stage().panelBoxes[i];
      EXPECT_EQ(box->findInTree<Text>()->text(), c.boxes[i]);
      EXPECT_EQ(box->get<Image>()->color(), i == c.green ? kGreen : kNeutral);
      EXPECT_EQ(box->get<OptionButtonParts>()->markImage->picture().name,
                i == c.green ? "mark-right-white" : "mark-wrong-white");
    }
    EXPECT_EQ(stage().panelVerdictLabel->text(), c.verdict);
    EXPECT_EQ(stage().panelVerdictLabel->color(), c.verdictColor);
    stage().closeQuestionPanel();
    EXPECT_FALSE(stage().questionPanel->activeSelf());
  }
}

TEST_F(Flat, TheHomeButtonTogglesTheLeavePanelDuringARun) {
  start(twentyQuestions(), 5);
  Object* home = app.find("Canvas/Stage/Column/TopBar/HomeButton");
  ASSERT_TRUE(app.tap(home));
  EXPECT_TRUE(stage().leavePanel->shownInHierarchy());
  EXPECT_EQ(app.runtime.screenName(), "FlatStage");
  ASSERT_TRUE(app.tap(app.find("Canvas/LeavePanel/Card/StayButton")));
  EXPECT_FALSE(stage().leavePanel->activeSelf());
  ASSERT_TRUE(app.tap(home));
  ASSERT_TRUE(app.tap(app.find("Canvas/LeavePanel/Card/QuitButton")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

TEST_F(Flat, AfterTheRunHomeGoesHomeAtOnceAndReplayOpensTheModePicker) {
  start(twentyQuestions(), 1);
  answer(true);
  ASSERT_TRUE(app.tap(stage().continueButton));
  stage().askLeave();
  EXPECT_FALSE(stage().leavePanel->activeSelf());
  app.runtime.applyPendingScreen();
  EXPECT_EQ(app.runtime.screenName(), "Home");

  start(twentyQuestions(), 1);
  answer(false);
  ASSERT_TRUE(app.tap(stage().continueButton));
  ASSERT_TRUE(app.tap(app.find("Canvas/EndPanel/Card/HomeButton")));
  EXPECT_EQ(app.runtime.screenName(), "Home");

  start(twentyQuestions(), 1);
  answer(false);
  ASSERT_TRUE(app.tap(stage().continueButton));
  ASSERT_TRUE(app.tap(app.find("Canvas/EndPanel/Card/ReplayButton")));
  EXPECT_EQ(app.runtime.screenName(), "StageStyle");
}

TEST_F(Flat, TheDelayedPaintIsDroppedWhenTheScreenIsLeft) {
  app.state.questionPool = twentyQuestions();
  app.state.questionCount = 5;
  app.open("FlatStage");
  // The first half ran with the opening; the second half waits for a frame.
  EXPECT_FALSE(stage().continueButton->activeSelf());
  EXPECT_TRUE(stage().records.empty());
  EXPECT_EQ(app.runtime.pendingSteps(), 1u);
  stage().goHome();
  app.runtime.applyPendingScreen();
  EXPECT_EQ(app.runtime.pendingSteps(), 0u);
  std::size_t lines = app.infoLines().size();
  app.frame();
  EXPECT_EQ(app.infoLines().size(), lines);
}

TEST_F(Flat, ATapBeforeTheQuestionIsPaintedIsNotJudged) {
  start(twentyQuestions(), 5);
  answer(true);
  ASSERT_TRUE(app.tap(stage().continueButton));
  app.sound.played.clear();
  app.tap(stage().optionButtons[0]);  // the previous question's texts are still shown
  EXPECT_TRUE(app.sound.played.empty());
  EXPECT_FALSE(mark(1)->object().activeSelf());
  app.frame();
  answer(true);
  EXPECT_EQ(app.sound.played, (std::vector<std::string>{"acierto"}));
}

TEST_F(Flat, APoolShorterThanTheRunNeverCrashes) {
  start({q("être", Tense::PRÉSENT, 0)}, 5);
  EXPECT_EQ(stage().markers.size(), 1u);
  answerAndGoOn(true);
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());

  app.state.questionPool.reset();
  app.state.questionCount = 5;
  app.open("FlatStage");
  app.frame();
  EXPECT_TRUE(stage().markers.empty());
  EXPECT_FALSE(stage().optionButtons[0]->get<Button>()->interactable());
  stage().optionTapped(stage().optionButtons[0]);
  EXPECT_FALSE(stage().continueButton->activeSelf());
}

TEST_F(Flat, TheWholeStageFitsEachScreenWithoutScrolling) {
  struct Size {
    int w, h;
  } sizes[] = {{1080, 1920}, {1536, 2048}, {1920, 1080}};
  for (Size s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    app.device.width = s.w;
    app.device.height = s.h;
    app.runtime.setScreenSize(s.w, s.h);
    start(twentyQuestions(), 20);
    answer(false);
    app.frame();
    app.runtime.layout();
    Rect top = stage().hearts[0]->object().screenRect(),
         bottom = stage().continueButton->screenRect();
    EXPECT_GE(top.y, 0);
    EXPECT_LE(bottom.y + bottom.h, static_cast<float>(s.h));
    EXPECT_TRUE(app.tap(stage().continueButton));
  }
}

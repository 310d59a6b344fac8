// The mountain stage on its real layout and the real bank (small fixture banks only for content
// the real bank never has), with scripted draws. Unscripted draws are the lower bound of their
// range, so a shuffle without draws keeps the order.

#include <gtest/gtest.h>

#include <set>

#include "platform/Image.h"
#include "support/TestApp.h"
#include "training/MountainStage.h"
#include "training/OptionButtonParts.h"
#include "training/ProgressMarker.h"
#include "training/StageFixture.h"

namespace {

struct Mountain : StageFixture<MountainStage> {
  explicit Mountain(const std::string& bank = bundledBank())
      : StageFixture("MountainStage", StageStyle::Mountain, bank) {}
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (Text* label : stage().optionLabels) out.push_back(label->text());
    return out;
  }
  // Every wrong choice `question` can be offered: one run per first draw of the shuffle of its
  // `candidates` wrong choices, each bringing another one to the front.
  std::set<std::string> wrongChoicesOf(const Question& question, int candidates) {
    std::set<std::string> out;
    for (int first = 0; first < candidates; ++first) {
      app.random.push(0);      // the pool of one
      app.random.push(first);  // the first candidate
      start({question}, 1);
      for (const std::string& caption : captions())
        if (caption != stage().correctOne) out.insert(caption);
    }
    return out;
  }
  std::vector<bool> greens() {
    std::vector<bool> out;
    for (Object* o : stage().optionButtons)
      out.push_back(o->get<OptionButtonParts>()->backgroundImage->color() == kGreen);
    return out;
  }
};

struct MountainFewTenses : Mountain {
  MountainFewTenses() : Mountain(stageFixtureBank("few-tenses.yaml")) {}
};
struct MountainOneForm : Mountain {
  MountainOneForm() : Mountain(stageFixtureBank("one-form.yaml")) {}
};

}  // namespace

TEST_F(Mountain, ShowsTheVerbInCapitalsTheTenseTitleAndTheSubject) {
  struct Case {
    Question question;
    std::string verb, tense, subject;
  } cases[] = {
      {q("parler", Tense::PRÉSENT, 0), "PARLER", "PRÉSENT", "Je"},
      {q("être", Tense::PLUS_QUE_PARFAIT, 3), "ÊTRE", "PLUS QUE PARFAIT", "Nous"},
      {q("écouter", Tense::SUBJONCTIF_PRÉSENT, 2), "ÉCOUTER", "SUBJONCTIF PRÉSENT",
       "Qu'il/elle/on"},
      {q("avoir", Tense::IMPÉRATIF, 1), "AVOIR", "IMPÉRATIF", "(tu)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.line);
    start({c.question}, 1);
    EXPECT_EQ(stage().verbLabel->text(), c.verb);
    EXPECT_EQ(stage().tenseLabel->text(), c.tense);
    EXPECT_EQ(stage().subjectLabel->text(), c.subject);
  }
}

TEST_F(Mountain, WrongChoicesAreTheSamePersonInOtherTensesDrawnAtRandom) {
  app.random.push(0);                                      // the pool of one
  for (int draw : {3, 4, 2, 3, 4}) app.random.push(draw);  // the five wrong choices found
  for (int draw : {1, 1, 2}) app.random.push(draw);        // the three options
  start({q("parler", Tense::PRÉSENT, 0)}, 1);              // [je] [parle]

  EXPECT_EQ(app.random.asked,
            (std::vector<std::pair<int, int>>{
                {0, 1}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {0, 3}, {1, 3}, {2, 3}}));
  // W: 0<->3, 1<->4 gives parlerai, parlerais first; then the options 0<->1.
  EXPECT_EQ(captions(), (std::vector<std::string>{"parlerais", "parlerai", "parle"}));
  EXPECT_EQ(stage().correctOne, "parle");
  EXPECT_EQ(stage().records[0].options, captions());
  EXPECT_EQ(stage().records[0].rightIndex, 2);

  // Other draws, another pair, for the same question.
  start({q("parler", Tense::PRÉSENT, 0)}, 1);
  EXPECT_EQ(captions(), (std::vector<std::string>{"ai parlé", "parlais", "parle"}));

  // Over every draw, the five other tenses' forms: the subjunctive's "parle" equals the
  // question's form and is never offered.
  EXPECT_EQ(wrongChoicesOf(q("parler", Tense::PRÉSENT, 0), 5),
            (std::set<std::string>{"ai parlé", "parlais", "avais parlé", "parlerai", "parlerais"}));
}

TEST_F(Mountain, AnImperativeQuestionTakesItsWrongChoicesFromTheSamePosition) {
  start({q("être", Tense::IMPÉRATIF, 1)}, 1);  // [(tu)] [sois]
  EXPECT_EQ(stage().subjectLabel->text(), "(tu)");
  // "que tu sois" shares the form; the present's "es" and the compound past come first.
  EXPECT_EQ(captions(), (std::vector<std::string>{"es", "as été", "sois"}));
  EXPECT_EQ(wrongChoicesOf(q("être", Tense::IMPÉRATIF, 1), 6),
            (std::set<std::string>{"es", "as été", "étais", "avais été", "seras", "serais"}));
}

TEST_F(Mountain, OptionsAreJudgedExactlyAgainstTheRightForm) {
  start({q("être", Tense::PRÉSENT, 0), q("être", Tense::PRÉSENT, 1)},
        2);  // [je] [suis]
  EXPECT_EQ(captions(), (std::vector<std::string>{"ai été", "étais", "suis"}));
  ASSERT_TRUE(app.tap(stage().optionButtons[2]));
  EXPECT_EQ(greens(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(stage().verdictLabel->text(), "Bravo\u00A0!");
  EXPECT_EQ(app.sound.played, (std::vector<std::string>{"acierto"}));

  ASSERT_TRUE(app.tap(stage().continueButton));
  app.frame();
  ASSERT_TRUE(app.tap(stage().optionButtons[0]));
  EXPECT_EQ(stage().verdictLabel->text(), "Dommage\u00A0!");
  EXPECT_EQ(stage().hearts[4]->picture().name, "heart-grey");
}

TEST_F(Mountain, ARunEndsWithTheEndPanelAndReviewsItsQuestions) {
  start(bankPool(bank(), {"avoir"}, {Tense::FUTUR_SIMPLE, Tense::IMPARFAIT}), 10);
  EXPECT_EQ(stage().livesLeft, 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.tap(stage().optionButtons[0]));  // a wrong form: the right one comes last here
    ASSERT_TRUE(app.tap(stage().continueButton));
    app.frame();
  }
  EXPECT_TRUE(stage().endPanel->shownInHierarchy());
  EXPECT_EQ(stage().endTitleLabel->text(), "Dommage\u00A0!");
  EXPECT_EQ(stage().endMarkerParent->children().size(), 10u);

  ASSERT_TRUE(app.tap(stage().endMarkerParent->child(2)));  // [il/elle/on] [aura]
  EXPECT_EQ(stage().panelNumberLabel->text(), "ITEM 3");
  EXPECT_EQ(stage().panelVerbLabel->text(), "AVOIR");
  EXPECT_EQ(stage().panelTenseLabel->text(), "FUTUR SIMPLE");
  EXPECT_EQ(stage().panelSubjectLabel->text(), "Il/elle/on");
  std::vector<std::string> boxes;
  for (Object* box : stage().panelBoxes) boxes.push_back(box->findInTree<Text>()->text());
  EXPECT_EQ(boxes, (std::vector<std::string>{"a", "a eu", "aura"}));
  EXPECT_EQ(stage().panelBoxes[2]->get<Image>()->color(), kGreen);
  EXPECT_EQ(stage().panelBoxes[0]->get<Image>()->color(), kNeutral);
  EXPECT_EQ(stage().panelVerdictLabel->text(), "Dommage\u00A0!");

  // The open panel covers the end panel until it is closed.
  EXPECT_FALSE(app.tap(app.find("Canvas/EndPanel/Card/HomeButton")));
  ASSERT_TRUE(app.tap(app.find("Canvas/QuestionPanel/Card/Header/CloseButton")));
  ASSERT_TRUE(app.tap(app.find("Canvas/EndPanel/Card/HomeButton")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

TEST_F(MountainFewTenses, ATenseSharingAnyFormWithTheQuestionIsNeverOffered) {
  start({q("aller", Tense::PASSÉ_COMPOSÉ, 0)}, 1);  // [je] [suis allé]
  // The plus-que-parfait's "suis allé/suis allée" shares the right form: it would read as the
  // right answer a second time, so the reserve gives the second wrong choice instead.
  EXPECT_EQ(captions(), (std::vector<std::string>{"vais", "es allé", "suis allé"}));
  EXPECT_EQ(stage().records[0].rightIndex, 2);
  ASSERT_TRUE(app.tap(stage().optionButtons[1]));
  EXPECT_EQ(stage().verdictLabel->text(), "Dommage\u00A0!");
  EXPECT_EQ(greens(), (std::vector<bool>{false, false, true}));
}

TEST_F(Mountain, TwoTensesGivingOneFormOfferItOnce) {
  // FUTUR SIMPLE, nous: the présent and the impératif both give "parlons"; whatever the draws,
  // the two wrong choices differ.
  for (int first = 0; first < 6; ++first) {
    SCOPED_TRACE(first);
    app.random.push(0);
    for (int draw : {first, first, first, first, first, first}) app.random.push(draw);
    start({q("parler", Tense::FUTUR_SIMPLE, 3)}, 1);  // [nous] [parlerons]
    const std::vector<std::string> shown = captions();
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);
    int parlons = 0;
    for (const std::string& c : shown) parlons += c == "parlons";
    EXPECT_LE(parlons, 1);
  }
}

TEST_F(MountainFewTenses, MissingWrongChoicesAreFilledFromReserveAndNoOptionIsEverEmpty) {
  struct Case {
    Question question;
    std::vector<std::string> options;
  } cases[] = {
      // One other tense: the second wrong choice is another person of the question's tense
      // ("tu finis" reads like the answer and is passed over).
      {q("finir", Tense::PRÉSENT, 0), {"finirai", "finit", "finis"}},
      // No other tense at all: two other persons, each form once.
      {q("lire", Tense::PRÉSENT, 3), {"lis", "lit", "lisons"}},
      // A verb missing from the bank: the same subject in the same tense of the other verbs.
      {{Tense::PRÉSENT, "Inconnu", "[nous] [inconnons]"}, {"finissons", "lisons", "inconnons"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.line);
    start({c.question}, 1);
    EXPECT_EQ(captions(), c.options);
    EXPECT_EQ(stage().records[0].rightIndex, 2);
    ASSERT_TRUE(app.tap(stage().optionButtons[0]));
    EXPECT_EQ(greens(), (std::vector<bool>{false, false, true}));
  }
}

TEST_F(MountainOneForm, ABankWithNoOtherFormRepeatsTheRightAnswer) {
  start({q("falloir", Tense::PRÉSENT, 2)}, 1);
  EXPECT_EQ(captions(), (std::vector<std::string>{"faut", "faut", "faut"}));
  ASSERT_TRUE(app.tap(stage().optionButtons[0]));
  EXPECT_EQ(stage().verdictLabel->text(), "Bravo\u00A0!");
  EXPECT_EQ(greens(), (std::vector<bool>{true, true, true}));
}

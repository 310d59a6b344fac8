// Handing the test in, on the real layout and bank: the score and grade at every boundary, what
// counts as a right answer, the record appended, the hand-in button taken away, and the review.

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "timedtest/TestMarking.h"
#include "training/OptionButtonParts.h"

namespace {

// The grade badges, the detail's verdict and its answer box carry or are text: the darker
// pass and fail shades, which read at 4.5:1 or better.
const Color kPassGreen{0.23137255f, 0.47843137f, 0.24313725f, 1};
const Color kFailRed{0.72156863f, 0.24705882f, 0.17254902f, 1};

// The display form of item i: the first form of its verb part.
std::string formOf(const Question& q) {
  return DisplayForm(SplitConjugationLine(q.line).verbPart);
}

Text* label(Object* o) {
  return o->children().front()->findInTree<Text>();
}

}  // namespace

TEST(TestMarking, RightAnswers) {
  struct Case {
    const char* answer;
    const char* line;
    bool right;
  } cases[] = {
      {"suis", "[je] [suis]", true},
      {"SUIS", "[je] [suis]", true},                        // letter case
      {"Êtes", "[vous] [êtes]", true},                      // case of an accented letter
      {"etes", "[vous] [êtes]", false},                     // a missing accent
      {" suis", "[je] [suis]", true},                       // a leading space
      {"suis ", "[je] [suis]", true},                       // a trailing space
      {"ai  été", "[j'] [ai été]", true},                   // two spaces inside
      {"j’ai été", "[j'] [ai été]", true},                  // the subject typed along
      {"je ai été", "[j'] [ai été]", false},                // but not unelided
      {"suis allée", "[je] [suis allé/suis allée]", true},  // the second form
      {"suis allé", "[je] [suis allé/suis allée]", true},
      {"aujourd’hui", "[x] [aujourd'hui]", true},  // "’" typed, "'" stored
      {"aujourd'hui", "[x] [aujourd’hui]", true},  // and the reverse
      {"", "[je] [suis]", false},
      {"suis/suis allée", "[je] [suis/suis allée]", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestMarking::isRight(c.answer, c.line), c.right) << c.answer << " for " << c.line;
}

TEST(TestMarking, GradeAtEveryBoundary) {
  struct Case {
    int score;
    const char* label;
    int picture;
  } cases[] = {{0, "Insuffisant !", 4}, {9, "Insuffisant !", 4}, {10, "Passable !", 3},
               {12, "Passable !", 3},   {13, "Bien !", 2},       {16, "Bien !", 2},
               {17, "Très bien !", 1},  {19, "Très bien !", 1},  {20, "Parfait !", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TestMarking::gradeLabel(c.score), c.label) << c.score;
    EXPECT_EQ(TestMarking::gradePicture(c.score), c.picture) << c.score;
  }
}

TEST_F(TestScreen, TwentyEmptyAnswersScoreNothingAndAreStillRecorded) {
  open(20, 900);
  handIn();
  EXPECT_TRUE(test().gradePanel->activeSelf());
  EXPECT_FALSE(test().handInPanel->activeSelf());
  EXPECT_FALSE(test().countdownPill->activeSelf());
  EXPECT_TRUE(test().run().clock().paused());
  EXPECT_EQ(test().gradeLabels[0]->text(), "Insuffisant !");
  EXPECT_EQ(test().gradeLabels[1]->text(), "Insuffisant !");
  EXPECT_EQ(test().gradePicture->picture().name, "emoji-grade-4");
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"suspendido"});
  EXPECT_TRUE(test().failedBanner->activeSelf());
  EXPECT_FALSE(test().passedBanner->activeSelf());
  for (Object* badge : {test().gradeBadges[0], test().gradeBadges[1]}) {
    EXPECT_EQ(badge->get<Image>()->color(), kFailRed);
    EXPECT_EQ(label(badge)->text(), "0/20");
  }
  ASSERT_EQ(test().reviewSquareParent->children().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(square(i)->index, i);
    EXPECT_EQ(square(i)->image->picture(), test().wrongPicture);
    EXPECT_TRUE(test().reviewSquareParent->child(i)->activeSelf());
    EXPECT_EQ(test().reviewSquareParent->child(i)->rect().scale, (Vec3{1, 1, 1}));
  }
  EXPECT_EQ(app.store.getString("0", "vacio"), "0,900,05/03/2021 18:42");
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 1);
}

TEST_F(TestScreen, ScoresOnEachSideOfEveryBoundary) {
  struct Case {
    int right;
    const char* label;
    const char* picture;
    bool passed;
  } cases[] = {
      {9, "Insuffisant !", "emoji-grade-4", false}, {10, "Passable !", "emoji-grade-3", true},
      {12, "Passable !", "emoji-grade-3", true},    {13, "Bien !", "emoji-grade-2", true},
      {16, "Bien !", "emoji-grade-2", true},        {17, "Très bien !", "emoji-grade-1", true},
      {19, "Très bien !", "emoji-grade-1", true},   {20, "Parfait !", "emoji-grade-0", true}};
  int slot = 0;
  for (const Case& c : cases) {
    app.sound.played.clear();
    open(20, 1200);
    for (int i = 0; i < 20; ++i) {
      test().answerField->setText(i < c.right ? formOf(shown(i)) : "x");
      if (i < 19) test().nextItem();
    }
    // The last answer is still on screen, never moved away from: it counts.
    handIn();
    const std::string score = std::to_string(c.right) + "/20";
    EXPECT_EQ(test().gradeLabels[0]->text(), c.label) << c.right;
    EXPECT_EQ(test().gradePicture->picture().name, c.picture) << c.right;
    EXPECT_EQ(label(test().gradeBadges[0])->text(), score);
    EXPECT_EQ(test().gradeBadges[0]->get<Image>()->color(), c.passed ? kPassGreen : kFailRed);
    EXPECT_EQ(test().passedBanner->activeSelf(), c.passed);
    EXPECT_EQ(test().failedBanner->activeSelf(), !c.passed);
    EXPECT_EQ(app.sound.played, std::vector<std::string>{c.passed ? "aprobado" : "suspendido"});
    int rightSquares = 0;
    for (int i = 0; i < 20; ++i) rightSquares += square(i)->image->picture() == test().rightPicture;
    EXPECT_EQ(rightSquares, c.right);
    EXPECT_EQ(app.store.getString(std::to_string(slot), "vacio"),
              score.substr(0, score.find('/')) + ",1200,05/03/2021 18:42");
    ++slot;
  }
  EXPECT_EQ(app.store.getInt("lastIndex", 0), slot);
}

TEST_F(TestScreen, MarkedOnceWhenTimeRunsOutWithTheAnswerOnScreen) {
  open(20, 600);
  type(formOf(shown(0)));
  app.frame(601);
  ASSERT_TRUE(test().timeOutPanel->activeSelf());
  ASSERT_TRUE(app.tap(app.find("Canvas/TimeOutPanel/Card/Confirm")));
  EXPECT_FALSE(test().timeOutPanel->activeSelf());
  EXPECT_EQ(label(test().gradeBadges[0])->text(), "1/20");
  // The hand-in button is gone: no second marking can be started.
  EXPECT_FALSE(test().handInButton->shownInHierarchy());
  EXPECT_FALSE(app.tap(test().handInButton));
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 1);
  test().showReview();
  EXPECT_FALSE(test().handInButton->shownInHierarchy());
  EXPECT_TRUE(test().reviewPanel->activeSelf());
  EXPECT_FALSE(test().gradePanel->activeSelf());
  // After marking, home leaves at once.
  ASSERT_TRUE(app.tap(app.find("Canvas/ReviewPanel/Scroll/Column/Header/HomeButton")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

TEST_F(TestScreen, TwoTestsInAFreshStoreGoToSlotsZeroAndOne) {
  app.clock.time = LocalTime{2021, 3, 5, 8, 7, 0};
  open(20, 600);
  handIn();
  app.clock.time = LocalTime{2021, 12, 31, 23, 59, 0};
  open(20, 1200);
  test().answerField->setText(formOf(shown(0)));
  handIn();
  EXPECT_EQ(app.store.getString("0", "vacio"), "0,600,05/03/2021 08:07");
  EXPECT_EQ(app.store.getString("1", "vacio"), "1,1200,31/12/2021 23:59");
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 2);
}

TEST_F(TestScreen, GradePanelLeadsToANewTestAndToTheResults) {
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/NewTest")));
  EXPECT_EQ(app.runtime.screenName(), "VerbTensePicker");
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Results")));
  EXPECT_EQ(app.runtime.screenName(), "Results");
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Home")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

namespace {

// A question list of real bank lines with, at item 0, a subject in "'" and one form, at item 1
// a line with two forms and, at item 2, a subject written with "’" (the bank writes "'").
std::vector<Question> reviewQuestions(const std::vector<Question>& bank) {
  std::vector<Question> out;
  auto find = [&](auto pred) {
    for (auto& q : bank)
      if (pred(q)) return q;
    throw std::runtime_error("no such line in the bank");
  };
  out.push_back(find([](auto& q) { return q.line == "[j'] [ai été]"; }));
  out.push_back(find([](auto& q) {
    return q.line.find('/') != std::string::npos && q.line.rfind("[je] ", 0) == 0 &&
           VerbForms(SplitConjugationLine(q.line).verbPart).size() == 2;
  }));
  out.push_back({Tense::PRÉSENT, "avoir", "[j’] [ai]"});
  for (auto& q : bank)
    if (out.size() < 20 && !IsPlaceholderLine(q.line)) out.push_back(q);
  return out;
}

}  // namespace

TEST_F(TestScreen, ReviewShowsTheItemTheAnswerAndTheAcceptedForms) {
  auto list = reviewQuestions(bankQuestions(app.context.bank));
  app.state.questionPool = list;
  app.state.testSeconds = 600;
  app.open("TimedTest");
  test().answerField->setText("AI ÉTÉ");  // right, in capitals
  test().nextItem();
  const std::vector<std::string> forms = VerbForms(SplitConjugationLine(list[1].line).verbPart);
  test().answerField->setText(forms[1]);  // right, by its second form
  test().nextItem();
  test().answerField->setText("a");  // wrong
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Answers")));
  ASSERT_TRUE(test().reviewPanel->shownInHierarchy());

  auto* answerParts = test().detailAnswerBox->get<OptionButtonParts>();
  // A right item with one form: no title, no list.
  ASSERT_TRUE(app.tap(test().reviewSquareParent->child(0)));
  EXPECT_TRUE(test().detailPanel->shownInHierarchy());
  EXPECT_EQ(test().detailNumberLabel->text(), "ITEM 1");
  EXPECT_EQ(test().detailVerbLabel->text(), "ÊTRE");
  EXPECT_EQ(test().detailTenseLabel->text(), "PASSÉ COMPOSÉ");
  // The passé composé's first person reads "Je" whatever its auxiliary (see ItemSubjectTest).
  EXPECT_EQ(test().detailSubjectLabel->text(), "Je");
  EXPECT_EQ(test().verdictLabel->text(), "Bravo\u00A0!");
  EXPECT_EQ(test().verdictLabel->color(), kPassGreen);
  EXPECT_EQ(test().detailAnswerBox->get<Image>()->color(), kPassGreen);
  EXPECT_EQ(answerParts->markImage->picture(), test().rightMarkPicture);
  EXPECT_EQ(label(test().detailAnswerBox)->text(), "AI ÉTÉ");
  EXPECT_FALSE(test().acceptedTitle->activeSelf());
  EXPECT_EQ(test().acceptedFormsLabel->text(), "");
  ASSERT_TRUE(app.tap(app.find("Canvas/DetailPanel/Card/Close")));
  EXPECT_FALSE(test().detailPanel->activeSelf());

  // A right item with two forms lists both.
  test().showDetail(square(1));
  EXPECT_TRUE(test().acceptedTitle->activeSelf());
  EXPECT_EQ(test().acceptedFormsLabel->text(), "Je " + forms[0] + "\nJe " + forms[1] + "\n");

  // A wrong item always lists its forms; the subject in "’" keeps its space.
  test().showDetail(square(2));
  EXPECT_EQ(test().verdictLabel->text(), "Dommage\u00A0!");
  EXPECT_EQ(test().verdictLabel->color(), kFailRed);
  EXPECT_EQ(test().detailAnswerBox->get<Image>()->color(), kFailRed);
  EXPECT_EQ(answerParts->markImage->picture(), test().wrongMarkPicture);
  EXPECT_EQ(label(test().detailAnswerBox)->text(), "a");
  EXPECT_TRUE(test().acceptedTitle->activeSelf());
  EXPECT_EQ(test().acceptedFormsLabel->text(), "J’ ai\n");

  // A wrong item in "'" joins its subject to the form (its detail: ItemSubjectTest).
  EXPECT_EQ(ReviewLine("j'", "ai été"), "J'ai été");
}

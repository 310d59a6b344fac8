// What the marked test teaches, on the real layout and bank: the grade panel counts the empty
// items, and the detail of a wrong item names its mistake (a right one names none).

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/Text.h"

namespace {

const std::string kNb = "\u00A0";

}  // namespace

TEST_F(TestScreen, TheGradePanelCountsTheEmptyItems) {
  struct Case {
    int typed;  // items 0 .. typed-1 get an answer
    std::string line;
  } cases[] = {{0, "Réponses vides" + kNb + ": 20"},
               {19, "Réponse vide" + kNb + ": 1"},
               {20, "Aucune réponse vide"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open(20);
    for (int i = 0; i < c.typed; ++i) {
      type("x");
      test().goToItem(i + 1 < 20 ? i + 1 : 0);
    }
    handIn();
    EXPECT_EQ(test().emptyCountLabel->text(), c.line);
    EXPECT_TRUE(test().emptyCountLabel->object().shownInHierarchy());
  }
}

TEST_F(TestScreen, TheDetailOfAWrongItemNamesItsMistake) {
  open(20);  // être: PRÉSENT, IMPÉRATIF, PASSÉ_COMPOSÉ, ... in bank order
  ASSERT_EQ(shown(0).line, "[je] [suis]");
  ASSERT_EQ(shown(1).line, "[tu] [es]");
  type("suis");
  test().goToItem(1);
  type("est");
  test().goToItem(4);  // [vous] [êtes]
  type("etes");
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Answers")));

  struct Case {
    int item;
    std::string french;  // "" for a right item: both lines hidden
    bool spanish;
  } cases[] = {
      {0, "", false},
      {1,
       "«" + kNb + "est" + kNb + "»" + kNb + ": c’est la forme de «" + kNb + "il/elle/on" + kNb +
           "»",
       false},
      {2, "Réponse vide", false},
      {4, "Accent" + kNb + ": ê, pas e", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(app.tap(test().reviewSquareParent->child(c.item)));
    EXPECT_EQ(test().mistakeLabel->object().shownInHierarchy(), !c.french.empty());
    if (!c.french.empty()) {
      EXPECT_EQ(test().mistakeLabel->text(), c.french);
    }
    EXPECT_EQ(test().mistakeSpanishLabel->object().shownInHierarchy(), c.spanish);
    ASSERT_TRUE(app.tap(app.find("Canvas/DetailPanel/Card/Close")));
  }
}

TEST_F(TestScreen, TheItemCardGivesTheMeaningUnderTheVerb) {
  open(20);  // être
  EXPECT_EQ(test().meaningLabel->text(), "ser, estar");
}

TEST_F(TestScreen, RedoingTheMistakesOfATestIsAMountainRunOverTheMissedItems) {
  open(20);
  type("suis");  // item 0 right; the other 19 left empty
  handIn();
  ASSERT_TRUE(test().redoMistakesButton->shownInHierarchy());
  const int records = app.store.getInt("lastIndex", 0);
  ASSERT_TRUE(app.tap(test().redoMistakesButton));
  EXPECT_EQ(app.runtime.screenName(), "MountainStage");
  AppState& g = AppState::Instance();
  EXPECT_EQ(g.questionCount, 19);
  ASSERT_TRUE(g.questionPool.has_value());
  EXPECT_EQ(g.questionPool->size(), 19u);
  for (const Question& q : *g.questionPool) EXPECT_NE(q, questions[0]);
  EXPECT_FALSE(g.forTimedTest);
  EXPECT_EQ(app.store.getInt("lastIndex", 0), records);
}

TEST_F(TestScreen, APerfectTestOffersNoRedo) {
  open(20);
  for (int i = 0; i < 20; ++i) {
    type(DisplayForm(SplitConjugationLine(shown(i).line).verbPart));
    if (i < 19) test().goToItem(i + 1);
  }
  handIn();
  EXPECT_EQ(test().gradeLabels[0]->text(), "Parfait !");
  EXPECT_FALSE(test().redoMistakesButton->shownInHierarchy());
}

TEST_F(TestScreen, TheListShowsEveryItemWithItsDifferenceAndItsMistake) {
  open(20);
  test().goToItem(4);  // [vous] [êtes]
  type("etes");
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Answers")));
  ASSERT_TRUE(app.tap(app.find("Canvas/ReviewPanel/Scroll/Column/SeeList")));
  EXPECT_TRUE(test().listPanel->shownInHierarchy());
  ASSERT_EQ(test().listRowParent->children().size(), 20u);
  auto text = [&](int row, const char* name) {
    return test().listRowParent->child(row)->findInTree(name)->findInTree<Text>()->text();
  };
  EXPECT_EQ(text(4, "Header"), "5 \u00B7 ÊTRE \u00B7 PRÉSENT");
  EXPECT_EQ(text(4, "Answer"), "Vous <b>e</b>tes");
  EXPECT_EQ(text(4, "Accepted"), "Attendu" + kNb + ": <b>ê</b>tes");
  EXPECT_EQ(text(4, "Mistake"), "Accent" + kNb + ": ê, pas e");
  EXPECT_EQ(text(0, "Mistake"), "Réponse vide");
  ASSERT_TRUE(app.tap(app.find("Canvas/ListPanel/Scroll/Column/Header/CloseButton")));
  EXPECT_FALSE(test().listPanel->shownInHierarchy());
}

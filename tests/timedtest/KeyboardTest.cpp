// The test played from the keyboard alone, on its real layout: the answer field has the focus
// from the start and after every move, Enter goes on (and opens the hand-in panel on the last
// item), Tab and Shift+Tab step between items, and the hand-in panel counts the empty answers.

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "timedtest/TestFixture.h"

namespace {

struct Keyboard : TestScreen {
  bool fieldFocused() { return app.runtime.focused() == test().answerField; }
};

}  // namespace

TEST_F(Keyboard, TheAnswerFieldKeepsTheFocusThroughEveryMove) {
  open();
  EXPECT_TRUE(fieldFocused()) << "on opening";
  struct Move {
    const char* what;
    std::function<bool()> act;
    int index;
  } moves[] = {
      {"Suivant", [&] { return app.tap(test().nextButton); }, 1},
      {"a square", [&] { return app.tap(test().itemSquares[7]); }, 7},
      {"Précédent", [&] { return app.tap(test().previousButton); }, 6},
      {"Enter", [&] { return app.runtime.key(Key::Enter); }, 7},
      {"Tab", [&] { return app.runtime.key(Key::Tab); }, 8},
      {"Shift+Tab", [&] { return app.runtime.key(Key::BackTab); }, 7},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    ASSERT_TRUE(app.runtime.typeText("x"));
    EXPECT_TRUE(m.act());
    EXPECT_EQ(test().currentItem(), m.index);
    EXPECT_TRUE(fieldFocused());
    EXPECT_FALSE(test().run().answer(m.index).empty() && test().answerField->text() != "");
  }
  // Every move stored what was typed before it.
  EXPECT_EQ(test().run().answer(0), "x");
  EXPECT_EQ(test().run().answer(1), "x");
  EXPECT_EQ(test().run().answer(6), "x");
}

TEST_F(Keyboard, TabsStopAtTheEndsAndEnterOnTheLastItemOpensTheHandInPanel) {
  open();
  EXPECT_TRUE(app.runtime.key(Key::BackTab));
  EXPECT_EQ(test().currentItem(), 0);
  for (int i = 0; i < 25; ++i) app.runtime.key(Key::Tab);
  EXPECT_EQ(test().currentItem(), 19);
  EXPECT_FALSE(test().handInPanel->activeSelf()) << "Tab never hands in";
  app.runtime.key(Key::Enter);
  EXPECT_EQ(test().currentItem(), 19);
  EXPECT_TRUE(test().handInPanel->activeSelf());
  EXPECT_TRUE(test().run().clock().paused());
  // The panel covers the field: the keyboard goes away and typing reaches nothing.
  EXPECT_EQ(app.runtime.focused(), nullptr);
  EXPECT_FALSE(app.runtime.typeText("perdu"));
  // Its cancel gives the field the keyboard back.
  ASSERT_TRUE(app.tap(app.find("Canvas/HandInPanel/Card/Cancel")));
  EXPECT_FALSE(test().handInPanel->activeSelf());
  EXPECT_TRUE(fieldFocused());
  EXPECT_EQ(test().answerField->text(), "");
}

TEST_F(Keyboard, TheLeavePanelTakesTheKeyboardUntilItCloses) {
  open();
  ASSERT_TRUE(app.runtime.typeText("suis"));
  app.runtime.key(Key::Escape);
  EXPECT_TRUE(test().leavePanel->activeSelf());
  EXPECT_EQ(app.runtime.focused(), nullptr);
  EXPECT_FALSE(app.runtime.typeText("x"));
  app.runtime.key(Key::Backspace);
  EXPECT_EQ(test().answerField->text(), "suis");
  app.runtime.key(Key::Escape);
  EXPECT_FALSE(test().leavePanel->activeSelf());
  EXPECT_TRUE(fieldFocused());
  EXPECT_EQ(test().answerField->text(), "suis");
}

TEST_F(Keyboard, TheHandInPanelSaysHowManyAnswersAreStillEmpty) {
  using Answers = std::vector<std::pair<int, std::string>>;  // item, text typed there
  Answers first19;
  for (int i = 0; i < 19; ++i) first19.push_back({i, "x"});
  struct Case {
    const char* what;
    Answers answers;
    int onScreen;  // the item left on screen, its text typed but not stored
    std::string onScreenText;
    std::string said;
  } cases[] = {
      {"nothing typed", {}, 0, "", "Attention\u00A0: il te reste 20 réponses vides."},
      {"two stored",
       {{0, "suis"}, {5, "es"}},
       9,
       "",
       "Attention\u00A0: il te reste 18 réponses vides."},
      {"the answer on screen counts",
       {{0, "suis"}},
       3,
       "sont",
       "Attention\u00A0: il te reste 18 réponses vides."},
      {"spaces alone are empty",
       {{0, "   "}},
       1,
       "\u00A0",
       "Attention\u00A0: il te reste 20 réponses vides."},
      {"one left", first19, 19, "", "Attention\u00A0: il te reste 1 réponse vide."},
      {"all filled", first19, 19, "x", "Toutes tes réponses sont remplies."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    for (auto& [item, text] : c.answers) {
      test().goToItem(item);
      ASSERT_TRUE(app.runtime.typeText(text));
    }
    test().goToItem(c.onScreen);
    if (!c.onScreenText.empty()) {
      ASSERT_TRUE(app.runtime.typeText(c.onScreenText));
    }
    ASSERT_TRUE(app.tap(test().handInButton));
    EXPECT_EQ(test().emptyWarningLabel->text(), c.said);
    EXPECT_TRUE(test().emptyWarningLabel->object().shownInHierarchy());
  }
}

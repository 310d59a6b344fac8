// The test while answering, on the real layout and bank: the items of the shuffled list, the
// buttons at both ends, stored answers and square colours, typing, and the countdown.

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "platform/TextCase.h"

namespace {

const Color kAnswered{0.95686275f, 0.64705882f, 0.50980392f, 1};
const Color kEmpty{0.90196078f, 0.90980392f, 0.9254902f, 1};
const Color kInk{0.12156863f, 0.16078432f, 0.26666668f, 1};
const Color kWhite{1, 1, 1, 1};

Color squareColour(TimedTest& t, int i) {
  return t.itemSquares[i]->get<Image>()->color();
}
Color squareLabel(TimedTest& t, int i) {
  return t.itemSquares[i]->findInTree<Text>()->color();
}

}  // namespace

TEST_F(TestScreen, ShufflesACopyOfTheWholeListAndAsksItsFirstTwenty) {
  // 57 questions: each draw j in [i, 57) is scripted; the swaps happen in the test's own copy.
  auto all = bankQuestions(app.context.bank);
  all.resize(57);
  std::vector<Question> expected = all;
  for (int i = 0; i < 57; ++i) {
    const int j = 56 - (i * 7) % (57 - i);  // some draw in [i, 57)
    app.random.push(j);
    std::swap(expected[i], expected[j]);
  }
  app.state.questionPool = all;
  app.state.testSeconds = 600;
  app.open("TimedTest");
  ASSERT_EQ(app.random.asked.size(), 57u);
  for (int i = 0; i < 57; ++i) EXPECT_EQ(app.random.asked[i], std::make_pair(i, 57));
  EXPECT_EQ(*app.state.questionPool, all);  // the shared list keeps its order
  ASSERT_EQ(test().run().itemCount(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(*test().run().item(i), expected[i]) << i;
  EXPECT_EQ(test().verbLabel->text(), toUpperCase(expected[0].verb));
  // Item 19 is record 19 of the shuffled list; records 20 and on are never asked.
  test().goToItem(19);
  EXPECT_EQ(test().subjectLabel->text(),
            CapitalizeSentences(SplitConjugationLine(expected[19].line).subject));
}

TEST_F(TestScreen, ShowsTheFirstItemWithOnlyTheNextButton) {
  open();
  const Question& q = shown(0);
  EXPECT_EQ(test().verbLabel->text(), toUpperCase(q.verb));  // "ÊTRE": capitals with accents
  EXPECT_EQ(test().verbLabel->text(), "ÊTRE");
  EXPECT_EQ(test().tenseLabel->text(), "PRÉSENT");
  EXPECT_EQ(test().subjectLabel->text(), "Je");
  EXPECT_FALSE(test().previousButton->activeSelf());
  EXPECT_TRUE(test().nextButton->activeSelf());
  EXPECT_EQ(squareColour(test(), 0), kInk);
  EXPECT_EQ(squareLabel(test(), 0), kWhite);
  EXPECT_EQ(squareColour(test(), 1), kEmpty);
  EXPECT_EQ(squareLabel(test(), 1), kInk);
}

TEST_F(TestScreen, ButtonsHideAtBothEnds) {
  open();
  struct Step {
    const char* how;
    int target;
    bool prev, next;
  } steps[] = {{"square", 19, true, false}, {"square", 0, false, true}, {"square", 7, true, true},
               {"prev", 6, true, true},     {"square", 1, true, true},  {"prev", 0, false, true},
               {"square", 18, true, true},  {"next", 19, true, false},  {"prev", 18, true, true}};
  for (const Step& s : steps) {
    const std::string how = s.how;
    Object* button = how == "square" ? test().itemSquares[s.target]
                     : how == "prev" ? test().previousButton
                                     : test().nextButton;
    ASSERT_TRUE(app.tap(button)) << how << " to " << s.target;
    EXPECT_EQ(test().currentItem(), s.target);
    EXPECT_EQ(test().previousButton->activeSelf(), s.prev) << how << " to " << s.target;
    EXPECT_EQ(test().nextButton->activeSelf(), s.next) << how << " to " << s.target;
  }
  // Walking with next alone reaches 19 and no further.
  app.tap(test().itemSquares[0]);
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(app.tap(test().nextButton));
  EXPECT_EQ(test().currentItem(), 19);
  EXPECT_FALSE(test().nextButton->shownInHierarchy());
}

// The end buttons are hidden there, but a handler fired anyway (a miswired control) must not
// step outside the 20 items nor lose the answer being typed.
TEST_F(TestScreen, AStepPastEitherEndIsRefusedAndKeepsTheItem) {
  open();
  struct Case {
    int from;
    void (TimedTest::*step)();
  } cases[] = {{0, &TimedTest::previousItem}, {19, &TimedTest::nextItem}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    test().goToItem(c.from);
    (test().*c.step)();
    EXPECT_EQ(test().currentItem(), c.from);
    EXPECT_EQ(test().previousButton->activeSelf(), c.from > 0);
    EXPECT_EQ(test().nextButton->activeSelf(), c.from < 19);
  }
  for (int outside : {-1, 20, 1000}) {
    test().goToItem(outside);
    EXPECT_EQ(test().currentItem(), 19) << outside;
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(test().run().answer(i), "") << i;
}

TEST_F(TestScreen, AnswersAreStoredOnEveryMoveAndShownAgain) {
  open();
  type("suis");
  EXPECT_EQ(test().run().answer(0), "");  // typing alone stores nothing
  ASSERT_TRUE(app.tap(test().nextButton));
  EXPECT_EQ(test().run().answer(0), "suis");
  EXPECT_EQ(test().answerField->text(), "");
  EXPECT_EQ(squareColour(test(), 0), kAnswered);
  EXPECT_EQ(squareLabel(test(), 0), kInk);
  type("es");
  ASSERT_TRUE(app.tap(test().itemSquares[5]));
  EXPECT_EQ(test().run().answer(1), "es");
  type("sont");
  ASSERT_TRUE(app.tap(test().previousButton));
  EXPECT_EQ(test().run().answer(5), "sont");
  ASSERT_TRUE(app.tap(test().itemSquares[0]));
  EXPECT_EQ(test().answerField->text(), "suis");
  // Erased, then moved away: grey again.
  ASSERT_TRUE(app.tap(&test().answerField->object()));
  for (int i = 0; i < 4; ++i) app.runtime.key(Key::Backspace);
  ASSERT_TRUE(app.tap(test().nextButton));
  EXPECT_EQ(test().run().answer(0), "");
  EXPECT_EQ(squareColour(test(), 0), kEmpty);
  EXPECT_EQ(squareColour(test(), 5), kAnswered);
}

TEST_F(TestScreen, LeavePanelKeepsTheTypedTextUnstoredAndPauses) {
  open();
  type("suis");
  ASSERT_TRUE(app.tap(app.find("Canvas/Scroll/Column/TopBar/HomeButton")));
  EXPECT_TRUE(test().leavePanel->activeSelf());
  EXPECT_TRUE(test().run().clock().paused());
  ASSERT_TRUE(app.tap(app.find("Canvas/LeavePanel/Card/Cancel")));
  EXPECT_FALSE(test().leavePanel->activeSelf());
  EXPECT_FALSE(test().run().clock().paused());
  EXPECT_EQ(test().answerField->text(), "suis");
  EXPECT_EQ(test().run().answer(0), "");
  ASSERT_TRUE(app.tap(app.find("Canvas/Scroll/Column/TopBar/HomeButton")));
  ASSERT_TRUE(app.tap(app.find("Canvas/LeavePanel/Card/Confirm")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

TEST_F(TestScreen, TypingTakesWholeLettersAndAccentKeysInsertAtTheCaret) {
  open();
  type("pr");
  // The accent key leaves the field focused and inserts at the caret.
  Object* keyE = app.find("Canvas/Scroll/Column/AccentKeys/Key1");
  ASSERT_TRUE(app.tap(keyE));
  EXPECT_EQ(app.runtime.focused(), test().answerField);
  EXPECT_EQ(test().answerField->text(), "pré");
  app.runtime.key(Key::Left);
  app.runtime.key(Key::Left);
  ASSERT_TRUE(app.tap(app.find("Canvas/Scroll/Column/AccentKeys/Key13")));  // œ
  EXPECT_EQ(test().answerField->text(), "pœré");
  app.runtime.key(Key::End);
  app.runtime.key(Key::Backspace);  // removes "é" whole, never half of it
  EXPECT_EQ(test().answerField->text(), "pœr");
  // A letter typed as "e" plus a combining accent arrives as the one composed letter.
  ASSERT_TRUE(app.runtime.typeText("e\xCC\x81"));
  EXPECT_EQ(test().answerField->text(), "pœré");
  app.runtime.key(Key::Backspace);
  EXPECT_EQ(test().answerField->text(), "pœr");
  // Only the input field changes: nothing else on screen reads the letter.
  EXPECT_EQ(test().run().answer(0), "");
  EXPECT_EQ(keyE->findInTree<Text>()->text(), "é");
  const char* keys[] = {"é", "è", "ê", "à", "â", "ç", "î", "ï", "ô", "û", "ù", "ë", "œ"};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(app.find("Canvas/Scroll/Column/AccentKeys/Key" + std::to_string(i + 1))
                  ->findInTree<Text>()
                  ->text(),
              keys[i]);
}

TEST_F(TestScreen, CountdownShowsTheTimeLeftAndPausesUnderPanels) {
  open(20, 600);
  EXPECT_EQ(test().run().clock().secondsLeft(), 600.0f);
  app.frame();
  EXPECT_EQ(test().timeLabel->text(), "09:59");
  for (int i = 0; i < 59; ++i) app.frame();  // one second in all
  EXPECT_EQ(test().timeLabel->text(), "09:59");
  app.frame(0.6f);
  EXPECT_EQ(test().timeLabel->text(), "09:58");  // 598.4 s: fractions dropped
  test().askHandIn();
  const float left = test().run().clock().secondsLeft();
  for (int i = 0; i < 100; ++i) app.frame(10);
  EXPECT_EQ(test().run().clock().secondsLeft(), left);
  EXPECT_FALSE(test().timeOutPanel->activeSelf());
  test().askHandIn();
  app.frame(100);
  EXPECT_EQ(test().timeLabel->text(), "08:18");
  app.state.testSeconds = 1200;
  open(20, 1200);
  app.frame(0);
  EXPECT_EQ(test().timeLabel->text(), "20:00");
}

TEST_F(TestScreen, TimeRunsOutOnceAndNeverShowsANegativeTime) {
  open(20, 600);
  type("suis");
  app.frame(599.5f);
  EXPECT_EQ(test().timeLabel->text(), "00:00");
  app.frame(1.0f);
  EXPECT_TRUE(test().timeOutPanel->activeSelf());
  EXPECT_TRUE(test().run().clock().stopped());
  EXPECT_EQ(test().timeLabel->text(), "00:00");  // keeps its last text
  // What is typed after the time is up does not reach the answer.
  EXPECT_FALSE(app.runtime.typeText("x"));
  test().timeOutPanel->setActive(false);
  for (int i = 0; i < 10; ++i) app.frame(5);
  EXPECT_FALSE(test().timeOutPanel->activeSelf());
  EXPECT_TRUE(test().run().clock().stopped());
  // The home button still toggles the leave panel; closing it does not restart the clock.
  test().askLeave();
  test().askLeave();
  EXPECT_FALSE(test().run().clock().paused());
  app.frame(5);
  EXPECT_TRUE(test().run().clock().stopped());
  EXPECT_EQ(test().timeLabel->text(), "00:00");
}

TEST_F(TestScreen, AnAnswerTooLongForItsBoxIsClippedInsideIt) {
  // The field takes up to 40 letters, more than its width shows at the smallest text size: the
  // label must be cut at the box's inner edge, never drawn over the card or the screen's edge.
  open();
  type(std::string(40, 'm'));
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Answers")));
  test().showDetail(square(0));
  app.runtime.layout();
  struct Box {
    const char* box;
    Text* label;
  };
  const Box boxes[] = {{"field", test().answerField->label()},
                       {"review answer", test().detailAnswerBox->findInTree<Text>()}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.box);
    const Object& label = b.label->object();
    const Rect clip = label.clipRect();
    const Rect inner = label.screenRect();
    EXPECT_GE(clip.x, inner.x);
    EXPECT_LE(clip.x + clip.w, inner.x + inner.w);
  }
}

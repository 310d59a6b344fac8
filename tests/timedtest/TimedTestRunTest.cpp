// The timed test's run without a screen: the items drawn from its own shuffled copy of the
// pool, the answers kept per item, the marking into right, empty and wrong items, and the clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "timedtest/TimedTestRun.h"

namespace {

// `count` questions: être's présent and imparfait, "[je] [suis]" first; past the twelfth they
// come round again under another verb name, so that every question is told apart.
std::vector<Question> questions(int count) {
  const char* lines[] = {"[je] [suis]",     "[tu] [es]",      "[il/elle/on] [est]",
                         "[nous] [sommes]", "[vous] [êtes]",  "[ils/elles] [sont]",
                         "[j'] [étais]",    "[tu] [étais]",   "[il/elle/on] [était]",
                         "[nous] [étions]", "[vous] [étiez]", "[ils/elles] [étaient]"};
  std::vector<Question> out;
  for (int i = 0; i < count; ++i)
    out.push_back({i % 12 < 6 ? Tense::PRÉSENT : Tense::IMPARFAIT,
                   i < 12 ? std::string("être") : "être " + std::to_string(i / 12), lines[i % 12]});
  return out;
}

// A run whose shuffle keeps the pool's order (every scripted draw is the lower bound).
TimedTestRun inOrder(const std::vector<Question>& pool, int seconds = 600) {
  ScriptedRandom random;
  return TimedTestRun(pool, random, seconds);
}

}  // namespace

TEST(TimedTestRun, ShufflesItsOwnCopyAndKeepsTheFirstTwenty) {
  const std::vector<Question> pool = questions(25);
  std::vector<Question> expected = pool;
  ScriptedRandom random;
  for (int i = 0; i < 25; ++i) {
    const int j = 24 - (i * 5) % (25 - i);  // some draw in [i, 25)
    random.push(j);
    std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
  }
  const TimedTestRun run(pool, random, 600);
  EXPECT_EQ(random.asked.size(), 25u);  // every question asks its draw, those left out too
  ASSERT_EQ(run.itemCount(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(*run.item(i), expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(run.item(20), nullptr);
  EXPECT_EQ(pool, questions(25));  // the pool handed in keeps its order
}

TEST(TimedTestRun, MarksEachItemRightEmptyOrWrongByItsStoredAnswer) {
  TimedTestRun run = inOrder(questions(20));
  const struct {
    int item;
    const char* answer;
  } typed[] = {
      {0, "suis"},        // right
      {1, "Tu es"},       // right, with its own subject
      {2, "  est "},      // right, white space forgiven
      {3, "sommes"},      // right
      {4, "etes"},        // wrong: a missing accent
      {5, "est"},         // wrong: another person's form
      {6, "   "},         // empty: spaces alone
      {7, "\u00A0"},      // empty: a no-break space alone
      {8, "il est"},      // wrong: another tense
      {9, "vous étiez"},  // wrong: another person's subject
  };
  for (const auto& t : typed) run.setAnswer(t.item, t.answer);
  const MarkSheet sheet = run.mark();
  EXPECT_EQ(sheet.rightItems, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(sheet.score(), 4);
  EXPECT_EQ(sheet.wrongItems, (std::vector<int>{4, 5, 8, 9}));
  // 6 and 7, and the ten never answered.
  EXPECT_EQ(sheet.emptyItems, (std::vector<int>{6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_TRUE(sheet.isRight(2));
  EXPECT_FALSE(sheet.isRight(4));
  EXPECT_FALSE(sheet.isRight(6));
  EXPECT_FALSE(sheet.isRight(20));
}

TEST(TimedTestRun, KeepsOneAnswerPerItemAndRefusesItemsOutsideTheTest) {
  TimedTestRun run = inOrder(questions(20));
  run.setAnswer(0, "suis");
  run.setAnswer(19, "étaient");
  run.setAnswer(5, "sont");
  run.setAnswer(5, "");  // erased again
  run.setAnswer(3, "sommes");
  for (int outside : {-1, 20, 1000}) run.setAnswer(outside, "x");
  EXPECT_EQ(run.answer(0), "suis");
  EXPECT_EQ(run.answer(3), "sommes");
  EXPECT_EQ(run.answer(5), "");
  EXPECT_EQ(run.answer(19), "étaient");
  for (int outside : {-1, 20, 1000}) EXPECT_EQ(run.answer(outside), "") << outside;
  for (int i : {1, 2, 4, 6, 18}) EXPECT_EQ(run.answer(i), "") << i;
  EXPECT_EQ(run.mark().rightItems, (std::vector<int>{0, 3}));
}

TEST(TimedTestRun, APoolShorterThanTheTestGivesFewerItemsThatAloneCanBeRight) {
  TimedTestRun run = inOrder(questions(5));
  EXPECT_EQ(run.itemCount(), 5);
  EXPECT_EQ(run.item(4)->line, "[vous] [êtes]");
  EXPECT_EQ(run.item(5), nullptr);
  EXPECT_EQ(run.item(-1), nullptr);
  // Every one of the 20 items still keeps an answer, but one with no question is never right.
  run.setAnswer(0, "suis");
  run.setAnswer(4, "êtes");
  run.setAnswer(7, "suis");
  EXPECT_EQ(run.answer(7), "suis");
  const MarkSheet sheet = run.mark();
  EXPECT_EQ(sheet.rightItems, (std::vector<int>{0, 4}));
  EXPECT_EQ(sheet.wrongItems, (std::vector<int>{7}));
  EXPECT_EQ(sheet.emptyItems.size(), 17u);

  // No pool at all: no items, nothing right.
  const TimedTestRun none = inOrder({});
  EXPECT_EQ(none.itemCount(), 0);
  EXPECT_EQ(none.mark().emptyItems.size(), 20u);
  EXPECT_EQ(TimedTestRun().mark().score(), 0);
}

TEST(TimedTestRun, TheClockCountsDownToZeroAndRunsOutOnce) {
  TimedTestRun run = inOrder(questions(20), 10);
  Countdown& clock = run.clock();
  EXPECT_TRUE(clock.running());
  EXPECT_EQ(clock.secondsLeft(), 10.0f);
  EXPECT_FALSE(clock.tick(4.5f));
  EXPECT_EQ(clock.secondsLeft(), 5.5f);
  // Paused, it keeps its time.
  clock.setPaused(true);
  EXPECT_FALSE(clock.tick(100));
  EXPECT_EQ(clock.secondsLeft(), 5.5f);
  clock.setPaused(false);
  // Exactly zero is still time; less than nothing runs it out, once, and it stays at zero.
  EXPECT_FALSE(clock.tick(5.5f));
  EXPECT_EQ(clock.secondsLeft(), 0.0f);
  EXPECT_TRUE(clock.running());
  EXPECT_TRUE(clock.tick(0.25f));
  EXPECT_TRUE(clock.stopped());
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(clock.secondsLeft(), 0.0f);
  // Unpausing does not restart a clock that has run out.
  clock.setPaused(true);
  clock.setPaused(false);
  EXPECT_FALSE(clock.tick(1));
  EXPECT_EQ(clock.secondsLeft(), 0.0f);

  // A run that never started has a stopped clock; a negative duration runs out at once.
  EXPECT_TRUE(TimedTestRun().clock().stopped());
  Countdown negative(-3);
  EXPECT_EQ(negative.secondsLeft(), 0.0f);
  EXPECT_TRUE(negative.tick(0.01f));
}

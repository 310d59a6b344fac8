#pragma once
// One run of the timed test, apart from the screen that paints it: the items, drawn from its
// own shuffled copy of the question pool (the pool it was handed keeps its order), one typed
// answer per item, the clock, and the marking of the whole.

#include <string>
#include <vector>

#include "model/Question.h"
#include "timedtest/Countdown.h"
#include "timedtest/MarkSheet.h"
#include "timedtest/TestMarking.h"

class Random;

class TimedTestRun {
 public:
  static constexpr int kItems = TestMarking::kItems;

  // A run with no items, every answer empty and the clock stopped: what the screen holds
  // until it opens.
  TimedTestRun();
  // Shuffles its copy of `pool` with one draw per question (Shuffle), keeps the first 20 as
  // its items (all of them when the pool is shorter), and sets the clock to `seconds`.
  TimedTestRun(std::vector<Question> pool, Random& random, int seconds);

  // --- items ---------------------------------------------------------------------------
  // How many items the pool gave: 20, or fewer when it was shorter.
  int itemCount() const { return static_cast<int>(items_.size()); }
  // Item i, or null when i is not one of the items the pool gave.
  const Question* item(int i) const;

  // --- answers -------------------------------------------------------------------------
  // Every one of the 20 items keeps its answer, an item the pool could not give included.
  // Item i's answer as last stored ("" when none was, or when i is outside the test).
  const std::string& answer(int i) const;
  // Stores the answer of item i; refused for an i outside the test.
  void setAnswer(int i, std::string answer);

  // --- clock ---------------------------------------------------------------------------
  Countdown& clock() { return clock_; }
  const Countdown& clock() const { return clock_; }

  // --- marking -------------------------------------------------------------------------
  // Every item by its stored answer (TestMarking::isBlank, TestMarking::isRight).
  MarkSheet mark() const;

 private:
  std::vector<Question> items_;
  std::vector<std::string> answers_;
  Countdown clock_;
};

#include "timedtest/TimedTestRun.h"

#include <utility>

#include "platform/Shuffle.h"

TimedTestRun::TimedTestRun() : answers_(kItems) {}

TimedTestRun::TimedTestRun(std::vector<Question> pool, Random& random, int seconds)
    : items_(std::move(pool)), answers_(kItems), clock_(static_cast<float>(seconds)) {
  Shuffle(items_, random);
  if (items_.size() > static_cast<std::size_t>(kItems)) items_.resize(kItems);
}

const Question* TimedTestRun::item(int i) const {
  if (i < 0 || i >= itemCount()) return nullptr;
  return &items_[static_cast<std::size_t>(i)];
}

const std::string& TimedTestRun::answer(int i) const {
  static const std::string kNone;
  if (i < 0 || i >= kItems) return kNone;
  return answers_[static_cast<std::size_t>(i)];
}

void TimedTestRun::setAnswer(int i, std::string answer) {
  if (i < 0 || i >= kItems) return;
  answers_[static_cast<std::size_t>(i)] = std::move(answer);
}

MarkSheet TimedTestRun::mark() const {
  MarkSheet sheet;
  for (int i = 0; i < kItems; ++i) {
    const std::string& typed = answers_[static_cast<std::size_t>(i)];
    const Question* question = item(i);
    if (TestMarking::isBlank(typed))
      sheet.emptyItems.push_back(i);
    else if (question && TestMarking::isRight(typed, question->line))
      sheet.rightItems.push_back(i);
    else
      sheet.wrongItems.push_back(i);
  }
  return sheet;
}

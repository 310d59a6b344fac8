#pragma once
// One painted question of the flat stage and the learner's verdict on it, kept so that the
// end panel and the question panel can show them again.

#include <cstdint>
#include <string>
#include <vector>

#include "training/AnswerVerdict.h"

struct FlatQuestionRecord {
  // The three options as shown, option 1 first: subject parts as stored (not capitalised), or
  // the imperative's three fixed subjects.
  std::vector<std::string> options;
  std::int32_t rightIndex = 0;  // position of the right answer in options
  // Positions of the other options that answer as well (a person sharing the question's form),
  // green in the question panel too.
  std::vector<std::int32_t> alsoRightIndices;
  // The option the learner tapped, or -1 while the question is unanswered.
  std::int32_t chosenIndex = -1;
  AnswerVerdict verdict = AnswerVerdict::Unanswered;
};

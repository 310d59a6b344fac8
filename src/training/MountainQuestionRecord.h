#pragma once
// One painted question of the mountain stage and the learner's verdict on it, kept so that the
// end panel and the question panel can show them again.

#include <cstdint>
#include <string>
#include <vector>

#include "training/AnswerVerdict.h"

struct MountainQuestionRecord {
  std::vector<std::string> options;  // the three options as shown, option 1 first: display forms
  std::int32_t rightIndex = 0;       // position of the right answer in options
  // Positions of the other options that answer as well, green in the question panel too.
  std::vector<std::int32_t> alsoRightIndices;
  // The option the learner tapped, or -1 while the question is unanswered.
  std::int32_t chosenIndex = -1;
  AnswerVerdict verdict = AnswerVerdict::Unanswered;
};

#pragma once
// A run over the learner's own mistakes: exactly the questions missed in a stage or a test, in
// a new shuffle (the stage shuffles its pool as it opens), with the lives a run of that length
// has. It is a training run, so nothing of it is recorded in the results.

#include <cstdint>
#include <vector>

#include "model/Question.h"

class Runtime;

// Leaves `missed` as the run's pool in the game state and opens the flat stage (style 0) or
// the mountain stage (any other style). Does nothing for an empty list.
void startMistakesRun(Runtime& runtime, std::vector<Question> missed, std::int32_t style);

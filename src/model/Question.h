#pragma once

#include <string>

#include "model/Tense.h"

// One question of a run: the tense, the verb's name as stored, and one marked conjugation line.
struct Question {
  Tense tense = Tense::PRÉSENT;
  std::string verb;
  std::string line;
  bool operator==(const Question&) const = default;
};

#pragma once

#include <string>
#include <vector>

#include "model/Tense.h"

// One tense of one verb: its conjugation lines, one per grammatical person, in person order.
struct TenseTable {
  Tense tense = Tense::PRÉSENT;
  std::vector<std::string> lines;
};

#pragma once

#include <string>
#include <vector>

#include "model/FormaVerbal.h"

// One tense of one verb: its conjugation lines, one per grammatical person, in person order.
struct Conjugacion {
  FormaVerbal forma = FormaVerbal::PRÉSENT;
  std::vector<std::string> tiempos;
};

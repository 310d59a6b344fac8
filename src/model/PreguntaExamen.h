#pragma once

#include <string>

#include "model/FormaVerbal.h"

// One question of a run: the tense, the verb's name as stored, and one marked conjugation line.
struct PreguntaExamen {
  FormaVerbal forma = FormaVerbal::PRÉSENT;
  std::string verbo;
  std::string info;
  bool operator==(const PreguntaExamen&) const = default;
};

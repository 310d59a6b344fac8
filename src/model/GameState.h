#pragma once
// The learner's choices, carried from screen to screen for the life of the process.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/PreguntaExamen.h"
#include "model/Verbo.h"

class GameState {
 public:
  // The one game state of the process, created on first use.
  static GameState& Instance();

  // Registers itself as the instance unless one is registered already (then it logs an error
  // and stays unused).
  GameState();
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::int32_t ActiveUserVerb = 0;
  Verbo VerbSelected;
  std::int32_t TypeEntrenamiento = 0;
  std::int32_t TiempoSeleccionado = 0;
  std::int32_t NumVerbos = 0;
  bool TypeExamen = false;
  std::optional<std::vector<PreguntaExamen>> PreguntasExamen;
};

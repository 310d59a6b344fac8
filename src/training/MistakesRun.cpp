#include "training/MistakesRun.h"

#include "model/GameState.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void startMistakesRun(Runtime& runtime, std::vector<PreguntaExamen> missed, std::int32_t style) {
  if (missed.empty()) return;
  GameState& game = GameState::Instance();
  game.NumVerbos = static_cast<std::int32_t>(missed.size());
  game.PreguntasExamen = std::move(missed);
  game.TypeEntrenamiento = style;
  game.TypeExamen = false;
  runtime.openScreen(style == 0 ? screen::kEtapePlatScene : screen::kEtapeMontagneScene);
}

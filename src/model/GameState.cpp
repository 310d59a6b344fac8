#include "model/GameState.h"

#include <memory>

#include "platform/Log.h"

namespace {
GameState* registered = nullptr;
}

GameState& GameState::Instance() {
  static std::unique_ptr<GameState> owned;
  if (!registered) owned = std::make_unique<GameState>();
  return *registered;
}

GameState::GameState() {
  if (registered) {
    processLog().error("Cannot have two instances of singleton. Self destruction in 3...");
    return;
  }
  registered = this;
  processLog().info("Init GAMESTATE*********");
}

GameState::~GameState() {
  if (registered == this) registered = nullptr;
}

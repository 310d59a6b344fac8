#include "model/AppState.h"

#include <memory>

#include "platform/Log.h"

namespace {
AppState* registered = nullptr;
}

AppState& AppState::Instance() {
  static std::unique_ptr<AppState> owned;
  if (!registered) owned = std::make_unique<AppState>();
  return *registered;
}

AppState::AppState() {
  if (registered) {
    processLog().error("Cannot have two instances of singleton. Self destruction in 3...");
    return;
  }
  registered = this;
  processLog().info("Init GAMESTATE*********");
}

AppState::~AppState() {
  if (registered == this) registered = nullptr;
}

#pragma once
// The learner's choices, carried from screen to screen for the life of the process.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Question.h"
#include "model/Verb.h"

class AppState {
 public:
  // The one game state of the process, created on first use.
  static AppState& Instance();

  // Registers itself as the instance unless one is registered already (then it logs an error
  // and stays unused).
  AppState();
  ~AppState();
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  std::int32_t referenceGroup = 0;
  Verb viewedVerb;
  std::int32_t stageStyle = 0;
  std::int32_t testSeconds = 0;
  std::int32_t questionCount = 0;
  bool forTimedTest = false;
  std::optional<std::vector<Question>> questionPool;
};

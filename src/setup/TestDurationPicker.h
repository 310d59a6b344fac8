#pragma once
// The duration picker of the timed test: the learner picks 10, 15 or 20 minutes, then confirms
// on a panel before the test starts. The limit is stored in seconds as soon as it is picked, so
// the last duration picked is the one the test runs with.

#include <cstdint>

#include "platform/Component.h"

struct AppState;
class Object;

class TestDurationPicker : public ComponentOf<TestDurationPicker> {
 public:
  static constexpr const char* kTypeName = "TestDurationPicker";
  static void describe(Binder<TestDurationPicker>& b);

  void pickDuration(std::int32_t minutes);
  void closeConfirmPanel();
  void startTest();
  void goBack();
  void goHome();

  Object* confirmPanel = nullptr;
  AppState* state = nullptr;
};

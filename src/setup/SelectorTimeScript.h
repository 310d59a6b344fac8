#pragma once
// The duration picker of the timed test: the learner picks 10, 15 or 20 minutes, then confirms
// on a panel before the test starts. The limit is stored in seconds as soon as it is picked, so
// the last duration picked is the one the test runs with.

#include <cstdint>

#include "platform/Component.h"

class Object;

class SelectorTimeScript : public ComponentOf<SelectorTimeScript> {
 public:
  static constexpr const char* kTypeName = "SelectorTimeScript";
  static void describe(Binder<SelectorTimeScript>& b);

  void goToTest(std::int32_t time);
  void closeAviso();
  void startTest();
  void goBack();
  void goHome();

  Object* aviso = nullptr;
};

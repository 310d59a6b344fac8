#pragma once
// The reference's group picker: one card per verb group, and the way back home. It keeps no
// state of its own and does nothing when its screen opens.

#include <cstdint>

#include "platform/Component.h"

struct AppState;

class ReferenceGroupPicker : public ComponentOf<ReferenceGroupPicker> {
 public:
  static constexpr const char* kTypeName = "ReferenceGroupPicker";
  static void describe(Binder<ReferenceGroupPicker>& b);

  // `option` is the group's VerbGroup number: 0 auxiliary, 1 -er, 2 other.
  void goToVerbs(std::int32_t option);
  void goBack();

  AppState* state = nullptr;
};

#pragma once
// The root of a progress marker: which question it stands for and its right/wrong mark. A copy
// of the marker in the end panel keeps both, so tapping the copy can review that question.

#include <cstdint>

#include "platform/Component.h"

class Image;

class ProgressMarker : public ComponentOf<ProgressMarker> {
 public:
  static constexpr const char* kTypeName = "ProgressMarker";
  static void describe(Binder<ProgressMarker>& b);

  std::int32_t index = 0;      // the question, from 0; set when the marker is made
  Image* markImage = nullptr;  // hidden until the question is answered
};

#pragma once
// The root of a progress marker: which question it stands for and its right/wrong mark. A copy
// of the marker in the end panel keeps both, so tapping the copy can review that question.

#include <cstdint>

#include "platform/Component.h"

class Image;

class PlacehoderNumberScript : public ComponentOf<PlacehoderNumberScript> {
 public:
  static constexpr const char* kTypeName = "PlacehoderNumberScript";
  static void describe(Binder<PlacehoderNumberScript>& b);

  std::int32_t index = 0;         // the question, from 0; set when the marker is made
  Image* aciertoFallo = nullptr;  // hidden until the question is answered
};

#pragma once
// One square of the answer review. The item's verdict is held only in the picture the square
// shows (the right or the wrong picture), and read back from there when the square is tapped.

#include <cstdint>

#include "platform/Component.h"

class Image;

class ReviewSquare
    : public ComponentOf<ReviewSquare> {
 public:
  static constexpr const char* kTypeName = "ReviewSquare";
  static void describe(Binder<ReviewSquare>& b);

  std::int32_t index = 0;   // the item, 0 to 19
  Image* image = nullptr;  // shows the right or the wrong picture
};

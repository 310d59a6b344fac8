#pragma once
// One square of the answer review: it shows its item's verdict (the right or the wrong
// picture), which the test's marking holds, and tapping it opens that item's detail.

#include <cstdint>

#include "platform/Component.h"

class Image;

class ReviewSquare : public ComponentOf<ReviewSquare> {
 public:
  static constexpr const char* kTypeName = "ReviewSquare";
  static void describe(Binder<ReviewSquare>& b);

  std::int32_t index = 0;  // the item, 0 to 19
  Image* image = nullptr;  // shows the right or the wrong picture
};

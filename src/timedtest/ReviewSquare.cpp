#include "timedtest/ReviewSquare.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void ReviewSquare::describe(Binder<ReviewSquare>& b) {
  // Set by the test as it fills the review's squares.
  b.field("index", &ReviewSquare::index, kOptional).field("image", &ReviewSquare::image);
}

TEMPORA_COMPONENT(ReviewSquare)

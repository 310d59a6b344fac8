/*
 * Keeps one process-wide, replaceable source of picture sizes.
 */
#include "platform/PictureSizes.h"

namespace {
class FixedPictureSizes : public PictureSizes {
 public:
  Vec2 nativeSize(const Picture&) override { return {100, 100}; }
};
FixedPictureSizes fixedSizes;
PictureSizes* current = &fixedSizes;
}  // namespace

PictureSizes& pictureSizes() {
  return *current;
}
// Not owned: `sizes` must outlive its use here; null restores the fixed source.
void setPictureSizes(PictureSizes* sizes) {
  current = sizes ? sizes : &fixedSizes;
}

#pragma once
// The native size of a picture, in layout units. The front end knows how to read pictures; the
// runtime asks through this interface.

#include "platform/Assets.h"
#include "platform/Geometry.h"

class PictureSizes {
 public:
  virtual ~PictureSizes() = default;
  virtual Vec2 nativeSize(const Picture& picture) = 0;
};

// Where no picture can be read (headless tests): every picture is 100 x 100 units.
class FixedPictureSizes : public PictureSizes {
 public:
  Vec2 nativeSize(const Picture&) override { return {100, 100}; }
};

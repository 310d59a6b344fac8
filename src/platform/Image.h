#pragma once
// A picture (or, without one, a plain rectangle) tinted by a colour.

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Geometry.h"

class Image : public ComponentOf<Image> {
 public:
  static constexpr const char* kTypeName = "Image";
  static void describe(Binder<Image>& b);

  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture);
  const Color& color() const { return color_; }
  void setColor(Color color);
  // Share of the picture drawn, from the left: 0 to 1.
  float fill() const { return fill_; }
  void setFill(float fill);
  // Sizes the object's rect to the picture's own size.
  void setNativeSize();

  // Corner size of a nine-slice picture, in layout units (0: the picture is stretched whole).
  float slice() const { return slice_; }
  void setSlice(float units);
  // Radius of the corners of a plain rectangle, in layout units.
  float radius() const { return radius_; }
  bool preserveAspect() const { return preserveAspect_; }
  // Whether the image takes taps (and so covers what lies below it).
  bool raycast() const { return raycast_; }

 private:
  Picture picture_;
  Color color_ = Color::white();
  float fill_ = 1;
  float slice_ = 0;
  float radius_ = 0;
  bool preserveAspect_ = false;
  bool raycast_ = true;
};

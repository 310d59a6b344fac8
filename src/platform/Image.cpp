/*
 * Keeps what an image draws and tells its object when that changes. Each setter returns early on
 * an equal value, so setting the same thing again marks nothing as changed. The layout binds the
 * same fields directly by name.
 */
#include "platform/Image.h"

#include "platform/Binder.h"
#include "platform/PictureSizes.h"
#include "platform/Runtime.h"

void Image::setPicture(Picture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  object().markChanged();
}

void Image::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  object().markChanged();
}

void Image::setSlice(float units) {
  if (units == slice_) return;
  slice_ = units;
  object().markChanged();
}

void Image::setFill(float fill) {
  if (fill == fill_) return;
  fill_ = fill;
  object().markChanged();
}

void Image::setNativeSize() {
  if (picture_.empty()) return;
  // Used only when the object has no runtime to ask, so a size can still be worked out.
  FixedPictureSizes headless;
  Runtime* rt = object().runtime();
  object().setSize((rt ? rt->pictureSizes() : headless).nativeSize(picture_));
}

void Image::describe(Binder<Image>& b) {
  b.field("picture", &Image::picture_, kOptional)
      .field("color", &Image::color_, kOptional)
      .field("fill", &Image::fill_, kOptional)
      .field("slice", &Image::slice_, kOptional)
      .field("radius", &Image::radius_, kOptional)
      .field("preserveAspect", &Image::preserveAspect_, kOptional)
      .field("raycast", &Image::raycast_, kOptional);
}

TEMPORA_COMPONENT(Image)

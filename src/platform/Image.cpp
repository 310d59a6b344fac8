#include "platform/Image.h"

#include "platform/Binder.h"
#include "platform/PictureSizes.h"

void Image::setPicture(Picture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  markUiChanged();
}

void Image::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  markUiChanged();
}

void Image::setFill(float fill) {
  if (fill == fill_) return;
  fill_ = fill;
  markUiChanged();
}

void Image::setNativeSize() {
  if (picture_.empty()) return;
  object().setSize(pictureSizes().nativeSize(picture_));
}

void Image::describe(Binder<Image>& b) {
  b.field("picture", &Image::picture_)
      .field("color", &Image::color_)
      .field("fill", &Image::fill_)
      .field("slice", &Image::slice_)
      .field("radius", &Image::radius_)
      .field("preserveAspect", &Image::preserveAspect_)
      .field("raycast", &Image::raycast_);
}

TEMPORA_COMPONENT(Image)

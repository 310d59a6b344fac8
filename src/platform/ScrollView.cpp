#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Binder.h"

void ScrollView::setOffset(float offset) {
  offset = std::clamp(offset, 0.f, std::max(0.f, range_));
  if (offset == offset_) return;
  offset_ = offset;
  object().markChanged();
}

void ScrollView::setRange(float range) {
  range_ = std::max(0.f, range);
  if (offset_ > range_) setOffset(range_);
}

void ScrollView::dragBy(float units) {
  velocity_ = 0;
  setOffset(offset_ + units);
}

void ScrollView::release(float unitsPerSecond) {
  velocity_ = unitsPerSecond;
}

void ScrollView::everyFrame(float seconds) {
  if (velocity_ == 0) return;
  setOffset(offset_ + velocity_ * seconds);
  // A flick slows down smoothly and stops at either end.
  velocity_ *= std::exp(-4.0f * seconds);
  if (std::fabs(velocity_) < 20 || offset_ <= 0 || offset_ >= range_) velocity_ = 0;
}

void ScrollView::describe(Binder<ScrollView>& b) {
  b.field("content", &ScrollView::content_);
}

TEMPORA_COMPONENT(ScrollView)

#include "platform/CanvasScaler.h"

#include <cmath>

#include "platform/Binder.h"

void CanvasScaler::setMatch(float match) {
  if (match == match_) return;
  match_ = match;
  object().markChanged();
}

float CanvasScaler::scaleFor(float screenWidth, float screenHeight) const {
  if (reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  float logWidth = std::log2(screenWidth / reference_.x);
  float logHeight = std::log2(screenHeight / reference_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::describe(Binder<CanvasScaler>& b) {
  b.field("referenceResolution", &CanvasScaler::reference_, kOptional)
      .field("match", &CanvasScaler::match_, kOptional);
}

TEMPORA_COMPONENT(CanvasScaler)

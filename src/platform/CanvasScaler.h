#pragma once
// Scales a screen's UI, laid out for a reference resolution, to the screen. The match factor
// weighs fitting the width (0) against fitting the height (1), on a logarithmic scale.

#include "platform/Component.h"
#include "platform/Geometry.h"

class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  static constexpr const char* kTypeName = "CanvasScaler";
  static void describe(Binder<CanvasScaler>& b);

  Vec2 referenceResolution() const { return reference_; }
  float match() const { return match_; }
  void setMatch(float match);
  // Pixels per layout unit on a screen of that size.
  float scaleFor(float screenWidth, float screenHeight) const;

 private:
  Vec2 reference_{1080, 1920};
  float match_ = 0;
};

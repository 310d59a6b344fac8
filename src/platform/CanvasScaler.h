#pragma once
// Scales a screen's UI, laid out for a reference resolution, to the screen. The match factor
// weighs fitting the width (0) against fitting the height (1), on a logarithmic scale. The
// runtime gives every top-level object of a screen one from the app's CanvasFit; a layout names
// one on a top-level object only for a screen that is to scale otherwise, and keeps it as it is.

#include "platform/Component.h"
#include "platform/Geometry.h"

class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  static constexpr const char* kTypeName = "CanvasScaler";
  static void describe(Binder<CanvasScaler>& b);

  CanvasScaler() = default;
  explicit CanvasScaler(Vec2 referenceResolution) : reference_(referenceResolution) {}

  Vec2 referenceResolution() const { return reference_; }
  float match() const { return match_; }
  void setMatch(float match);
  // Pixels per layout unit on a screen of that size.
  float scaleFor(float screenWidth, float screenHeight) const;

 private:
  Vec2 reference_{1080, 1920};
  float match_ = 0;
};

#pragma once
// How the app fits every screen to the device: one setting for the whole app, handed to the
// runtime once at start (Runtime::setCanvasFit), so no layout carries a copy of it. Every layout
// is laid out for the same reference resolution; the runtime scales each screen it opens with a
// CanvasScaler at that resolution and the match factor the fit picks for the device.

#include "platform/Geometry.h"

class Device;
class Log;

class CanvasFit {
 public:
  virtual ~CanvasFit() = default;
  // The size, in layout units, that every layout is laid out for.
  virtual Vec2 referenceResolution() const = 0;
  // The width-or-height match factor (see CanvasScaler) for the device as it is now. Asked
  // before a screen is first laid out and again every frame, so a rotation or a window resize
  // takes effect on the next frame.
  virtual float match(Device& device) const = 0;
  // Told once for every screen opened, before its first layout.
  virtual void screenOpened(Device& /*device*/, Log& /*log*/) const {}
};

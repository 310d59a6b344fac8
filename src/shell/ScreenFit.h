#pragma once
// The app's fit of every screen to the device: the layouts are laid out for a 1080 x 1920
// portrait phone, and the width-or-height match factor follows the screen's aspect ratio and
// the device model, so tall phones, squarer screens and iPads each get theirs. The app hands it
// to the runtime once, at start, and the runtime applies it to every screen it opens.

#include <string>

#include "platform/CanvasFit.h"

class ScreenFit : public CanvasFit {
 public:
  // The factor for a screen of that many pixels on that model.
  static float matchFactor(int width, int height, const std::string& model);

  Vec2 referenceResolution() const override { return {1080, 1920}; }
  float match(Device& device) const override;
  // Logs the reference resolution and the device's screen with its aspect ratio.
  void screenOpened(Device& device, Log& log) const override;
};

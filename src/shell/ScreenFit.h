#pragma once
// Fits the UI to the device: sets the Canvas's width-or-height match factor from the screen's
// aspect ratio and the device model, when it becomes active and again every frame, so a
// rotation or a window resize takes effect on the next frame.

#include "platform/Component.h"

class ScreenFit : public ComponentOf<ScreenFit> {
 public:
  static constexpr const char* kTypeName = "ScreenFit";
  static void describe(Binder<ScreenFit>& b);

  // The factor for a screen of that many pixels on that model.
  static float matchFactor(int width, int height, const std::string& model);

  void becameActive() override;
  void everyFrame(float seconds) override;
  bool wantsFrames() const override { return true; }

 private:
  void apply();
};

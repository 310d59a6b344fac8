#pragma once
// The display settings a screen asks for. They are recorded; full screen is applied to the
// window only when the app was started to run full screen, so a learner's desktop window is
// never taken over. The status and navigation bar settings only matter on phones and are
// recorded. The window loop reads the target frame rate.

#include "platform/Services.h"

struct SDL_Window;
class Log;

class SdlDisplay : public Display {
 public:
  SdlDisplay(bool fullScreenAllowed, Log& log) : fullScreenAllowed_(fullScreenAllowed), log_(log) {}
  void apply(const DisplaySettings& settings) override;
  const DisplaySettings& applied() const override { return settings_; }

  // The window the settings apply to (null: none yet, or it closed); applies them at once.
  void attach(SDL_Window* window);
  // Frames per second the loop is capped at when vsync is off (60 for a missing setting).
  int targetFrameRate() const;
  bool fullScreenAllowed() const { return fullScreenAllowed_; }

 private:
  void applyToWindow();
  bool fullScreenAllowed_;
  Log& log_;
  DisplaySettings settings_;
  SDL_Window* window_ = nullptr;
};

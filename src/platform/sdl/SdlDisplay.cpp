/*
 * Keeps the latest settings and brings the window's full-screen state into line whenever the
 * settings or the window change.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include "platform/Log.h"

void SdlDisplay::apply(const DisplaySettings& settings) {
  settings_ = settings;
  applyToWindow();
}

void SdlDisplay::attach(SDL_Window* window) {
  window_ = window;
  applyToWindow();
}

int SdlDisplay::targetFrameRate() const {
  return settings_.targetFrameRate > 0 ? settings_.targetFrameRate : 60;
}

void SdlDisplay::applyToWindow() {
  if (!window_ || !fullScreenAllowed_) return;
  Uint32 wanted = settings_.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  // The desktop flag spans two bits, so the masked value is compared whole; a match avoids a
  // needless mode switch.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == wanted) return;
  if (SDL_SetWindowFullscreen(window_, wanted) != 0)
    log_.error(std::string("full screen cannot be set: ") + SDL_GetError());
}

/*
 * Hands the address to SDL_OpenURL and logs either the success or SDL's reason.
 */
#include "platform/sdl/SdlBrowser.h"

#include <SDL.h>

#include "platform/Log.h"

void SdlBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    log_.error("the address " + url + " could not be opened: " + SDL_GetError());
  else
    log_.info("opened " + url);
}

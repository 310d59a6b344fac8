#include "platform/sdl/SdlLog.h"

#include <SDL.h>

#include <string>

void SdlLog::info(std::string_view line) {
  SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

void SdlLog::error(std::string_view line) {
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

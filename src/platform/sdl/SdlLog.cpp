#include "platform/sdl/SdlLog.h"

#include <SDL.h>

#include <string>

namespace {

SDL_LogPriority priorityOf(Log::Level level) {
  switch (level) {
    case Log::Level::Info:
      return SDL_LOG_PRIORITY_INFO;
    case Log::Level::Warning:
      return SDL_LOG_PRIORITY_WARN;
    case Log::Level::Error:
      return SDL_LOG_PRIORITY_ERROR;
  }
  return SDL_LOG_PRIORITY_ERROR;
}

}  // namespace

void SdlLog::write(Level level, std::string_view line) {
  if (level == Level::Info && !verbose_) return;
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), "%s", std::string(line).c_str());
}

#pragma once
// Comparing SDL surfaces' pixels in tests.

#include <cstring>
#include <string>

#include "platform/sdl/SdlHandle.h"

// Every pixel as straight RGBA bytes, whatever the surface's format: equal strings, equal
// pictures.
inline std::string rgbaBytes(SDL_Surface* surface) {
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return "<" + std::string(SDL_GetError()) + ">";
  std::string bytes;
  for (int y = 0; y < rgba->h; ++y)
    bytes.append(static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                 static_cast<std::size_t>(rgba->w) * 4);
  return bytes;
}

// The same size, the same pixel format and the same bytes in every row.
inline bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                    static_cast<char*>(b->pixels) + y * b->pitch,
                    std::size_t(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}

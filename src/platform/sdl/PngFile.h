#pragma once
// PNG pictures read into SDL surfaces and SDL surfaces written as PNG, through libpng's
// simplified API (libpng is loaded with the fonts' library anyway).

#include <string>

#include "platform/sdl/SdlHandle.h"

struct PngRead {
  SurfaceHandle surface;  // null when the file could not be read
  std::string error;      // why, when it could not
};

// The whole picture, decoded: an RGBA32 surface (straight alpha) when the file has any
// transparency, an RGB24 one otherwise, as SDL2_image gave them. A missing, cut or damaged
// file gives no surface and a reason.
PngRead readPng(const std::string& path);

// Writes the surface as an 8-bit PNG, with its alpha when its format has one. False (with
// `error` set) when the file cannot be written.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& error);

#include "platform/sdl/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>

namespace {

// A damaged header may declare a picture far larger than any the app draws: refused before
// anything is allocated for it.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// libpng's name for the byte order of each SDL format written as is; 0 for a format that
// is converted first.
png_uint_32 pngFormatOf(Uint32 sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_RGBA32:
      return PNG_FORMAT_RGBA;
    case SDL_PIXELFORMAT_BGRA32:
      return PNG_FORMAT_BGRA;
    case SDL_PIXELFORMAT_ARGB32:
      return PNG_FORMAT_ARGB;
    case SDL_PIXELFORMAT_ABGR32:
      return PNG_FORMAT_ABGR;
    case SDL_PIXELFORMAT_RGB24:
      return PNG_FORMAT_RGB;
    case SDL_PIXELFORMAT_BGR24:
      return PNG_FORMAT_BGR;
    default:
      return 0;
  }
}

}  // namespace

PngRead readPng(const std::string& path) {
  PngRead out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    out.error = image.message;
    return out;
  }
  if (std::uint64_t{image.width} * image.height > kMaxPixels) {
    png_image_free(&image);
    out.error = "the picture is too large (" + std::to_string(image.width) + " x " +
                std::to_string(image.height) + ")";
    return out;
  }
  // Without a gamma chunk a 16-bit file is taken as sRGB, as 8-bit ones are, rather than
  // linear light: that is how pictures are drawn everywhere else.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), alpha ? 32 : 24,
      alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
  if (!surface) {
    png_image_free(&image);
    out.error = SDL_GetError();
    return out;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    out.error = image.message;
    png_image_free(&image);
    return out;
  }
  out.surface = std::move(surface);
  return out;
}

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (!surface) {
    error = "no picture";
    return false;
  }
  SurfaceHandle converted;
  png_uint_32 format = pngFormatOf(surface->format->format);
  if (!format) {
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    converted.reset(SDL_ConvertSurfaceFormat(
        surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!converted) {
      error = SDL_GetError();
      return false;
    }
    surface = converted.get();
    format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = format;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int ok =
      png_image_write_to_file(&image, path.c_str(), 0, surface->pixels, surface->pitch, nullptr);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!ok) {
    error = image.message;
    return false;
  }
  return true;
}

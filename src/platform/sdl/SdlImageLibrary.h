#pragma once
// The SDL2_image functions the front end calls, found when first needed. On the desktop the
// library is opened at run time: linking it would load a dozen image codecs (TIFF, WebP,
// JPEG...) before main on every start, while the app only needs its SVG rasteriser, and only
// for pictures not yet in the disk cache. The web build links it and uses it as is.

#include <SDL.h>

#include <mutex>
#include <string>

class Log;

struct SdlImageFunctions {
  SDL_Surface* (*loadSizedSvg)(SDL_RWops* src, int width, int height) = nullptr;
};

class SdlImageLibrary {
 public:
  // Nothing is opened until functions() is first called.
  explicit SdlImageLibrary(std::string fileName);
  SdlImageLibrary(const SdlImageLibrary&) = delete;
  SdlImageLibrary& operator=(const SdlImageLibrary&) = delete;

  // The functions, or null when the library or one of them cannot be found: said once in
  // `log`, on the call that found it missing.
  const SdlImageFunctions* functions(Log& log);

  // The process's own: "libSDL2_image-2.0.so.0" on the desktop.
  static SdlImageLibrary& standard();

 private:
  std::string fileName_;
  std::once_flag opened_;
#ifndef __EMSCRIPTEN__
  // Never closed: the codecs it loads may have exit handlers of their own, and the surfaces it
  // made are plain SDL surfaces.
  void* handle_ = nullptr;
#endif
  SdlImageFunctions functions_;
  bool found_ = false;
};

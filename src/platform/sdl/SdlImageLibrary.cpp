/*
 * Finds the SVG loading function on the first call of functions() and hands out the same table, or
 * null, from then on.
 */
#include "platform/sdl/SdlImageLibrary.h"

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include "platform/SharedLibrary.h"
#endif

#include "platform/Log.h"

SdlImageLibrary::SdlImageLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

const SdlImageFunctions* SdlImageLibrary::functions(Log& log) {
  // A failed attempt returns normally and so counts as done: later calls give null without
  // retrying or logging.
  std::call_once(opened_, [&] {
#ifdef __EMSCRIPTEN__
    (void)log;  // linked in: never missing
    functions_.loadSizedSvg = &IMG_LoadSizedSVG_RW;
    found_ = true;
#else
    std::string error;
    handle_ = shared_library::open(fileName_, error);
    if (!handle_ || !shared_library::bind(handle_, "IMG_LoadSizedSVG_RW",
                                          functions_.loadSizedSvg, error)) {
      // The file name is added just when the library opened but lacked the function.
      log.error("SVG pictures are not drawn: " + (handle_ ? fileName_ + ": " : "") + error);
      return;
    }
    found_ = true;
#endif
  });
  return found_ ? &functions_ : nullptr;
}

SdlImageLibrary& SdlImageLibrary::standard() {
  static SdlImageLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

#include "platform/sdl/SdlImageLibrary.h"

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <dlfcn.h>
#endif

#include "platform/Log.h"

SdlImageLibrary::SdlImageLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

const SdlImageFunctions* SdlImageLibrary::functions(Log& log) {
  std::call_once(opened_, [&] {
#ifdef __EMSCRIPTEN__
    (void)log;  // linked in: never missing
    functions_.loadSizedSvg = &IMG_LoadSizedSVG_RW;
    found_ = true;
#else
    handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      log.error("SVG pictures are not drawn: " + (why ? why : fileName_ + " cannot be loaded"));
      return;
    }
    functions_.loadSizedSvg = reinterpret_cast<decltype(functions_.loadSizedSvg)>(
        dlsym(handle_, "IMG_LoadSizedSVG_RW"));
    if (!functions_.loadSizedSvg) {
      log.error("SVG pictures are not drawn: " + fileName_ + " has no IMG_LoadSizedSVG_RW");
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

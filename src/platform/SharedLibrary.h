#pragma once
// Opening a library at run time and finding its functions: the desktop build loads the
// libraries it needs only now and then (the mixer, SDL2_image's SVG rasteriser, the speech
// engine) when first needed, instead of making every start wait for them and their codecs
// before main.

#ifndef __EMSCRIPTEN__

#include <dlfcn.h>

#include <string>

namespace shared_library {

// The library `name`, or null with the reason in `error`. It is never closed: what it made
// (clips, surfaces, an audio thread) may outlive whoever asked for it.
inline void* open(const std::string& name, std::string& error) {
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    error = why ? why : name + " cannot be loaded";
  }
  return library;
}

// Sets `function` to the library's `symbol`; false when it has none, with the first missing
// name in `error`.
template <class Function>
bool bind(void* library, const char* symbol, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(library, symbol));
  if (!function && error.empty()) error = std::string("it has no ") + symbol;
  return function != nullptr;
}

}  // namespace shared_library

#endif

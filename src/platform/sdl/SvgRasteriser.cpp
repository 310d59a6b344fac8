/*
 * Looks in the disk cache by text and size first, and otherwise draws with SDL2_image and stores
 * the result; a failed drawing goes back as an error and is not stored.
 */
#include "platform/sdl/SvgRasteriser.h"

#include "platform/sdl/RasterDiskCache.h"
#include "platform/sdl/SdlImageLibrary.h"

Rasterised SvgRasteriser::rasterise(const std::string& svg, int w, int h, Log& log) {
  Rasterised out;
  if (cache_) {
    out.surface = cache_->find(svg, w, h);
    if (out.surface) return out;
  }
  const SdlImageFunctions* image = library_.functions(log);
  if (!image) return out;
  // Reads the caller's bytes in place without copying them, so `svg` must stay unchanged until the
  // load returns.
  RwopsHandle rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  if (rw) out.surface.reset(image->loadSizedSvg(rw.get(), w, h));
  if (!out.surface) {
    out.error = SDL_GetError();
    if (out.error.empty()) out.error = "the rasteriser gave no picture";
    return out;
  }
  if (cache_) cache_->store(svg, w, h, out.surface.get(), log);
  return out;
}

SvgRasteriser& SvgRasteriser::standard() {
#ifdef __EMSCRIPTEN__
  static SvgRasteriser rasteriser(nullptr, SdlImageLibrary::standard());
#else
  // Built before the rasteriser that keeps its address; statics are destroyed in reverse order, so
  // the cache outlives it.
  static RasterDiskCache cache(RasterDiskCache::defaultFolder());
  static SvgRasteriser rasteriser(&cache, SdlImageLibrary::standard());
#endif
  return rasteriser;
}

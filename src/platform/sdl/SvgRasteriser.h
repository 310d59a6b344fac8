#pragma once
// SVG text rasterised to a surface of a given pixel size by SDL2_image's rasteriser, through
// the disk cache where there is one: a picture rasterised once, by any run, is read back
// instead, and the rasteriser's library is loaded only when a picture is not there.

#include <string>

#include "platform/sdl/SdlHandle.h"

class Log;
class RasterDiskCache;
class SdlImageLibrary;

struct Rasterised {
  SurfaceHandle surface;
  // Without a surface: why the rasteriser refused the text; empty when there is no
  // rasteriser at all (which its library has already said in the log).
  std::string error;
};

class SvgRasteriser {
 public:
  // `cache` may be null: every picture is then rasterised.
  SvgRasteriser(RasterDiskCache* cache, SdlImageLibrary& library)
      : cache_(cache), library_(library) {}

  Rasterised rasterise(const std::string& svg, int w, int h, Log& log);

  // The process's own: on the desktop with the cache at its default folder; in the web build
  // with no disk cache (the browser keeps the page's files, and the rasteriser is linked in).
  static SvgRasteriser& standard();

 private:
  RasterDiskCache* cache_;
  SdlImageLibrary& library_;
};

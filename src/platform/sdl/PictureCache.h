#pragma once
// Pictures as textures: an SVG is rasterised once per pixel size it is drawn at (so it stays
// crisp at every size); a PNG is loaded once and scaled with linear filtering. A picture that
// is missing or cannot be read is logged once and then drawn as nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Assets.h"
#include "platform/Geometry.h"
#include "platform/sdl/KeptEntries.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SvgDocument.h"
#include "platform/sdl/SvgRasteriser.h"

class AssetCatalog;
class Log;

struct PictureTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int w = 0, h = 0;
  bool vector = false;  // rasterised for the size asked for
};

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log,
               SvgRasteriser& rasteriser = SvgRasteriser::standard());
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture for a box of w x h pixels: an SVG rasterised to exactly that box, a PNG at its
  // own size.
  PictureTexture get(const Picture& picture, int w, int h, std::uint64_t drawSerial);
  // The picture's own size in pixels (an SVG's declared size); nothing when it is unusable.
  std::optional<Vec2> nativeSize(const Picture& picture);
  // A white square of side 3 * corner whose corners are rounded with radius `corner`: plain
  // rounded rectangles are drawn from it in nine slices.
  PictureTexture roundedSquare(int corner, std::uint64_t drawSerial);

  // After a draw: releases rasterised sizes not used by draw `drawSerial` for `keepMs`.
  void sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs = 3000);

 private:
  struct Source {
    std::optional<SvgDocument> svg;
    TextureHandle png;
    int w = 0, h = 0;
    bool broken = false;
  };
  struct Raster : LastUse {
    TextureHandle texture;
    int w = 0, h = 0;
  };
  Source& source(const std::string& name);
  // The texture of `svg` at w x h, kept under `key`; none, with `error` set when the
  // rasteriser gave a reason, when it cannot be made.
  PictureTexture rasterised(const std::string& key, const std::string& svg, int w, int h,
                            std::uint64_t drawSerial, std::string& error);

  SDL_Renderer* renderer_;
  const AssetCatalog& assets_;
  Log& log_;
  SvgRasteriser& rasteriser_;
  std::map<std::string, Source> sources_;
  std::unordered_map<std::string, Raster> rasters_;
  std::string lookupKey_;
  std::uint64_t lastSweepMs_ = 0;
};

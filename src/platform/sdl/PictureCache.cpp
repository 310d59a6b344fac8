#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"

namespace {

constexpr int kMaxSide = 4096;

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {}

PictureCache::Source& PictureCache::source(const std::string& name) {
  if (auto it = sources_.find(name); it != sources_.end()) return it->second;
  Source& src = sources_[name];
  auto path = assets_.picturePath(name);
  if (!path) {
    log_.error("picture not found: " + name + " (it is not drawn)");
    src.broken = true;
    return src;
  }
  if (endsWith(*path, ".svg")) {
    std::ifstream in(*path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SvgDocument doc(std::move(text));
    auto size = doc.nativeSize();
    if (!size) {
      log_.error("picture " + *path + " is not a usable SVG (no size); it is not drawn");
      src.broken = true;
      return src;
    }
    src.w = static_cast<int>(size->x + 0.5f);
    src.h = static_cast<int>(size->y + 0.5f);
    src.svg = std::move(doc);
    return src;
  }
  SurfaceHandle surface(IMG_Load(path->c_str()));
  if (surface) src.png.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!src.png) {
    log_.error("picture " + *path + " cannot be read: " + IMG_GetError() + " (it is not drawn)");
    src.broken = true;
    return src;
  }
  SDL_SetTextureBlendMode(src.png.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(src.png.get(), SDL_ScaleModeLinear);
  src.w = surface->w;
  src.h = surface->h;
  return src;
}

std::optional<Vec2> PictureCache::nativeSize(const Picture& picture) {
  if (picture.empty()) return std::nullopt;
  Source& src = source(picture.name);
  if (src.broken) return std::nullopt;
  return Vec2{static_cast<float>(src.w), static_cast<float>(src.h)};
}

PictureTexture PictureCache::get(const Picture& picture, int w, int h, std::uint64_t drawSerial) {
  if (picture.empty() || w <= 0 || h <= 0) return {};
  Source& src = source(picture.name);
  if (src.broken) return {};
  if (src.png) return {src.png.get(), src.w, src.h, false};
  w = std::min(w, kMaxSide);
  h = std::min(h, kMaxSide);
  std::string key = picture.name + '|' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto it = rasters_.find(key); it != rasters_.end()) {
    it->second.lastDraw = drawSerial;
    it->second.lastMs = SDL_GetTicks64();
    return {it->second.texture.get(), it->second.w, it->second.h, true};
  }
  PictureTexture t = rasterised(key, src.svg->sizedTo(w, h), w, h, drawSerial);
  if (!t.texture) {
    log_.error("picture " + picture.name + " cannot be rasterised: " + IMG_GetError() +
               " (it is not drawn)");
    src.broken = true;
  }
  return t;
}

PictureTexture PictureCache::roundedSquare(int corner, std::uint64_t drawSerial) {
  corner = std::clamp(corner, 1, kMaxSide / 3);
  std::string key = "\x1frounded|" + std::to_string(corner);
  if (auto it = rasters_.find(key); it != rasters_.end()) {
    it->second.lastDraw = drawSerial;
    it->second.lastMs = SDL_GetTicks64();
    return {it->second.texture.get(), it->second.w, it->second.h, true};
  }
  std::string side = std::to_string(3 * corner), r = std::to_string(corner);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                    side + "\" viewBox=\"0 0 " + side + " " + side + "\"><rect width=\"" + side +
                    "\" height=\"" + side + "\" rx=\"" + r + "\" ry=\"" + r +
                    "\" fill=\"#ffffff\"/></svg>";
  return rasterised(key, svg, 3 * corner, 3 * corner, drawSerial);
}

PictureTexture PictureCache::rasterised(const std::string& key, const std::string& svg, int w,
                                        int h, std::uint64_t drawSerial) {
  RwopsHandle rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  if (!rw) return {};
  SurfaceHandle surface(IMG_LoadSizedSVG_RW(rw.get(), w, h));
  if (!surface) return {};
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Raster& r = rasters_[key];
  r.texture = std::move(texture);
  r.w = surface->w;
  r.h = surface->h;
  r.lastDraw = drawSerial;
  r.lastMs = SDL_GetTicks64();
  return {r.texture.get(), r.w, r.h, true};
}

void PictureCache::sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs) {
  if (nowMs - lastSweepMs_ < 1000 && rasters_.size() < 1000) return;
  lastSweepMs_ = nowMs;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    bool stale = it->second.lastDraw != drawSerial && nowMs > it->second.lastMs + keepMs;
    it = stale ? rasters_.erase(it) : std::next(it);
  }
}

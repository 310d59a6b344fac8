#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/RenderTargetScope.h"
#include "platform/sdl/TextLayout.h"

namespace {

std::string keyOf(const TextRequest& r) {
  std::string key = r.text;
  key += '\x1f';
  for (int v : {r.maxPx, r.minPx, r.style, r.wrap ? 1 : 0, static_cast<int>(r.align),
                r.wrap ? r.boxW : 0, r.boxH}) {
    key += std::to_string(v);
    key += ',';
  }
  // Without wrapping the box width only matters when the text is too wide for it.
  if (!r.wrap) key += std::to_string(r.boxW);
  return key;
}

bool fits(const TextLayout& l, const TextRequest& r) {
  return l.width() <= r.boxW && l.inkHeight() <= r.boxH;
}

int lineOffset(Text::Align align, int space) {
  switch (align) {
    case Text::Align::Center:
      return space / 2;
    case Text::Align::Right:
      return space;
    default:
      return 0;
  }
}

// A label is seldom drawn in more colours than a few (a row's text as it is chosen, say).
constexpr std::size_t kTintsPerLabel = 4;

Uint32 packed(SDL_Color c) {
  return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log)
    : renderer_(renderer),
      fonts_(assets, log),
      canTint_(renderer && SDL_RenderTargetSupported(renderer)) {}

TextCache::Entry& TextCache::entry(const TextRequest& request, std::uint64_t drawSerial) {
  std::string key = keyOf(request);
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::move(key), rasterise(request)).first;
  it->second.lastDraw = drawSerial;
  it->second.lastMs = SDL_GetTicks64();
  return it->second;
}

const TextImage* TextCache::get(const TextRequest& request, std::uint64_t drawSerial) {
  if (request.text.empty()) return nullptr;
  Entry& e = entry(request, drawSerial);
  return e.texture ? &e.image : nullptr;
}

const TextImage* TextCache::get(const TextRequest& request, SDL_Color tint,
                                std::uint64_t drawSerial) {
  if (request.text.empty()) return nullptr;
  Entry& e = entry(request, drawSerial);
  if (!e.texture) return nullptr;
  if (!canTint_) return &e.image;
  const Uint32 colour = packed(tint);
  for (auto it = e.tinted.begin(); it != e.tinted.end(); ++it) {
    if (it->colour != colour) continue;
    if (it != e.tinted.begin()) e.tinted.splice(e.tinted.begin(), e.tinted, it);
    return &e.tinted.front().image;
  }
  TextureHandle copy = tintedCopy(e.image, tint);
  if (!copy) return &e.image;
  if (e.tinted.size() >= kTintsPerLabel) e.tinted.pop_back();
  TextImage image = e.image;
  image.texture = copy.get();
  image.tinted = true;
  e.tinted.push_front({colour, std::move(copy), image});
  return &e.tinted.front().image;
}

TextureHandle TextCache::tintedCopy(const TextImage& white, SDL_Color tint) {
  TextureHandle copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, white.w, white.h));
  if (!copy) return copy;
  RenderTargetScope scope(renderer_);
  if (SDL_SetRenderTarget(renderer_, copy.get()) != 0) return nullptr;
  // Copied as it is, tinted: the glyphs' coverage stays in the alpha, blended when drawn.
  SDL_SetTextureBlendMode(white.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(white.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(white.texture, tint.a);
  SDL_RenderCopy(renderer_, white.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(white.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  ++tintedMade_;
  return copy;
}

std::size_t TextCache::bytes() const {
  std::size_t total = 0;
  for (auto& [key, e] : entries_) {
    if (!e.texture) continue;
    const std::size_t one = static_cast<std::size_t>(e.image.w) * e.image.h * 4;
    total += one * (1 + e.tinted.size());
  }
  return total;
}

int TextCache::measure(const std::string& text, int style, int px) {
  TTF_Font* f = fonts_.font(style, px);
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

TextCache::Entry TextCache::rasterise(const TextRequest& r) {
  Entry entry;
  int hi = std::max(1, r.maxPx), lo = std::clamp(r.minPx, 1, hi);
  int wrapWidth = r.wrap ? std::max(1, r.boxW) : 0;
  auto layoutAt = [&](int px) { return TextLayout::build(fonts_, r.text, px, r.style, wrapWidth); };

  // The largest size that fits: sizes that fit form a range from the smallest up.
  TextLayout layout = layoutAt(hi);
  if (!fits(layout, r) && lo < hi) {
    int best = lo;
    int a = lo, b = hi - 1;
    while (a <= b) {
      int mid = (a + b) / 2;
      if (fits(layoutAt(mid), r)) {
        best = mid;
        a = mid + 1;
      } else {
        b = mid - 1;
      }
    }
    layout = layoutAt(best);
  }
  if (layout.empty()) return entry;

  // Glyph surfaces first: italics may reach past their measured width.
  struct Piece {
    SurfaceHandle surface;
    int x, y;
  };
  std::vector<Piece> pieces;
  int texW = std::max(1, layout.width()), texH = std::max(1, layout.height());
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t li = 0; li < layout.lines().size(); ++li) {
    const TextLine& line = layout.lines()[li];
    int lx = lineOffset(r.align, layout.width() - line.width);
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      TTF_Font* f = fonts_.font(run.style, layout.px());
      if (!f) continue;
      SurfaceHandle s(TTF_RenderUTF8_Blended(f, run.text.c_str(), white));
      if (!s) continue;
      int x = lx + run.x, y = static_cast<int>(li) * layout.lineSkip();
      texW = std::max(texW, x + s->w);
      texH = std::max(texH, y + s->h);
      pieces.push_back({std::move(s), x, y});
    }
  }
  if (pieces.empty()) return entry;

  SurfaceHandle canvas(SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return entry;
  // Transparent white, so blending glyph edges onto it keeps them white.
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  for (auto& p : pieces) {
    SDL_Rect dst{p.x, p.y, p.surface->w, p.surface->h};
    SDL_SetSurfaceBlendMode(p.surface.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(p.surface.get(), nullptr, canvas.get(), &dst);
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.image.texture = entry.texture.get();
  entry.image.w = texW;
  entry.image.h = texH;
  entry.image.px = layout.px();
  entry.image.layoutW = layout.width();
  entry.image.layoutH = layout.height();
  entry.image.firstLineW = layout.lines().front().width;
  entry.image.lineSkip = layout.lineSkip();
  return entry;
}

void TextCache::sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs) {
  if (nowMs - lastSweepMs_ < 1000 && entries_.size() < 2000) return;
  lastSweepMs_ = nowMs;
  for (auto it = entries_.begin(); it != entries_.end();) {
    bool stale = it->second.lastDraw != drawSerial && nowMs > it->second.lastMs + keepMs;
    it = stale ? entries_.erase(it) : std::next(it);
  }
  fonts_.trim(24);
}

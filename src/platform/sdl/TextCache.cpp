/*
 * Turns label requests into textures and keeps them by text and parameters. A miss in get() goes
 * to rasterise(), which searches for a font size using TextLayout, draws each run to its own
 * surface, blends these onto one canvas and uploads that as a texture. A draw stamps the entries
 * it uses with its serial, and sweep(), called after the draw, drops those left unused. get() and
 * sweep() share the byte count and must compute an entry's size alike.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/TextLayout.h"

namespace {

bool fits(const TextLayout& l, const TextRequest& r) {
  return l.width() <= r.boxW && l.inkHeight() <= r.boxH;
}

// `space` is what the line leaves free of the widest line, not of the box: a 120 pixel line in a
// 200 pixel layout starts at 40 when centred and at 80 when right-aligned.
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

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log)
    : renderer_(renderer), fonts_(assets, log) {}

TextCache::Params TextCache::paramsOf(const TextRequest& r) {
  return {r.maxPx, r.minPx, r.style, r.wrap, r.align, r.boxW, r.boxH, r.rgb};
}

std::size_t TextCache::KeyHash::operator()(const KeyView& k) const {
  const Params& p = k.params;
  return keyHash(k.text, {std::size_t(p.maxPx), std::size_t(p.minPx), std::size_t(p.style),
                          std::size_t(p.wrap), static_cast<std::size_t>(p.align),
                          std::size_t(p.boxW), std::size_t(p.boxH), std::size_t(p.rgb)});
}

const TextImage* TextCache::get(const TextRequest& request, std::uint64_t drawSerial) {
  if (request.text.empty()) return nullptr;
  const Params params = paramsOf(request);
  auto it = entries_.find(KeyView{request.text, params});
  // A failed label is kept too, with no texture and zero bytes, so drawing it again returns null
  // without another attempt until a sweep releases it.
  if (it == entries_.end()) {
    it = entries_.emplace(Key{std::string(request.text), params}, rasterise(request)).first;
    ++made_;
    bytes_ += static_cast<std::size_t>(it->second.image.w) * it->second.image.h * 4;
  }
  it->second.usedBy(drawSerial);
  // The pointer survives later insertions, since unordered_map does not move its elements, but not
  // the release of its entry by sweep().
  return it->second.texture ? &it->second.image : nullptr;
}

int TextCache::measure(const std::string& text, int style, int px) {
  TTF_Font* f = fonts_.font(style, px);
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

TextCache::Entry TextCache::rasterise(const TextRequest& r) {
  Entry entry;
  // The upper size comes first because std::clamp needs ordered bounds; a minPx above maxPx
  // becomes maxPx, which leaves nothing to search.
  int hi = std::max(1, r.maxPx), lo = std::clamp(r.minPx, 1, hi);
  // Width 0 means no wrapping to the layout, so a wrapped label in an empty box asks for 1
  // instead.
  int wrapWidth = r.wrap ? std::max(1, r.boxW) : 0;
  auto layoutAt = [&](int px) { return TextLayout::build(fonts_, r.text, px, r.style, wrapWidth); };

  // The largest size that fits: sizes that fit form a range from the smallest up.
  TextLayout layout = layoutAt(hi);
  if (!fits(layout, r) && lo < hi) {
    int best = lo;
    int a = lo, b = hi - 1;
    // Binary search below the size that already failed: from 20 to 47 the first try is 33, then 34
    // to 47 if it fits or 20 to 32 if not. When nothing fits, `best` stays at the smallest size.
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
  const SDL_Color ink{Uint8(r.rgb >> 16), Uint8(r.rgb >> 8), Uint8(r.rgb), 255};
  for (std::size_t li = 0; li < layout.lines().size(); ++li) {
    const TextLine& line = layout.lines()[li];
    int lx = lineOffset(r.align, layout.width() - line.width);
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      TTF_Font* f = fonts_.font(run.style, layout.px());
      if (!f) continue;
      SurfaceHandle s(TTF_RenderUTF8_Blended(f, run.text.c_str(), ink));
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
  // Transparent ink, so blending glyph edges onto it keeps them the ink's colour.
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, ink.r, ink.g, ink.b, 0));
  for (auto& p : pieces) {
    SDL_Rect dst{p.x, p.y, p.surface->w, p.surface->h};
    // Blended rather than copied, so that the transparent margin of one piece does not wipe out a
    // neighbour's ink where they overlap.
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
  // Takes off exactly what get() added for the entry.
  releaseUnused(entries_, lastSweepMs_, 2000, drawSerial, nowMs, keepMs, [&](const Entry& e) {
    bytes_ -= static_cast<std::size_t>(e.image.w) * e.image.h * 4;
  });
  fonts_.trim(24);
}

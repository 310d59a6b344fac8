/*
 * Keeps cards drawn from a picture as ready textures, so that showing the same look again takes
 * only a few copies. keep() tints the picture and cuts it into nine pieces, corners of fixed size
 * around edges and a middle that stretch, and picks a form for each: nothing, a fill, a full-size
 * texture, a repeated strip, or a stretch made at every draw. drawKept() draws a stored card and
 * returns false on a miss. The forms depend on the output size, so a new size drops every card,
 * and bytes_ has to follow each card added or dropped.
 */
#include "platform/sdl/CardCache.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/ClippedCopy.h"
#include "platform/sdl/RenderTargetScope.h"

namespace {

// Whether every row of `r` in the w-pixel-wide `pixels` is the same (`down`), or every column.
bool repeats(const std::vector<Uint32>& pixels, int w, const SDL_Rect& r, bool down) {
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; };
  // With `down`, each pixel is compared with the top one of its column, otherwise with the
  // leftmost one of its row.
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (at(x, y) != (down ? at(x, r.y) : at(r.x, y))) return false;
  return true;
}

Uint32 packed(SDL_Color c) {
  // The layout is that of the ARGB8888 pixels: a = 255, r = 16, g = 32, b = 48 gives 0xFF102030.
  return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

std::size_t CardCache::Hash::operator()(const KeyView& k) const {
  return keyHash(k.picture,
                 {std::size_t(k.w), std::size_t(k.h), std::size_t(k.corner), std::size_t(k.tint)});
}

// Pieces are made by drawing into textures, so without render target support keep() refuses every
// look.
CardCache::CardCache(SDL_Renderer* renderer)
    : renderer_(renderer), usable_(renderer && SDL_RenderTargetSupported(renderer)) {}

TextureHandle CardCache::target(int w, int h) {
  TextureHandle t(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return t;
}

bool CardCache::drawKept(const CardLook& look, SDL_Point at, Uint8 alpha,
                         std::uint64_t drawSerial) {
  // The look-up goes by a KeyView, so a draw does not build the owning Key that keep() stores.
  auto it = cards_.find(KeyView{look.picture, look.w, look.h, look.corner, packed(look.tint)});
  if (it == cards_.end()) return false;
  Card& card = it->second;
  card.usedBy(drawSerial);
  for (const Piece& p : card.pieces) drawPiece(p, card, at, alpha);
  return true;
}

bool CardCache::keep(const CardLook& look, const PictureTexture& picture) {
  if (!usable_ || !picture.texture || look.w <= 0 || look.h <= 0 || look.corner <= 0) return false;
  Card card;
  // A failed build returns before any count or stored card is touched; the half-made card frees
  // its own textures.
  if (!build(card, look, picture)) return false;
  bytes_ += card.bytes;
  ++made_;
  Key key{std::string(look.picture), look.w, look.h, look.corner, packed(look.tint)};
  // emplace() would leave an existing entry in place, so an older card of the same look is taken
  // out first, along with its bytes.
  if (auto old = cards_.find(key); old != cards_.end()) {
    bytes_ -= old->second.bytes;
    cards_.erase(old);
  }
  cards_.emplace(std::move(key), std::move(card));
  return true;
}

bool CardCache::build(Card& card, const CardLook& look, const PictureTexture& picture) {
  const int tw = picture.w, th = picture.h, corner = look.corner;
  RenderTargetScope scope(renderer_);
  // The picture tinted once: every piece is cut from this copy.
  card.source = target(tw, th);
  if (!card.source || SDL_SetRenderTarget(renderer_, card.source.get()) != 0) return false;
  // Later stretches sample the copy and not the picture, so the copy takes over the picture's
  // scale mode.
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(picture.texture, &scale);
  SDL_SetTextureScaleMode(card.source.get(), scale);
  // Blending is off so that the tinted pixels, alpha included, replace the new texture's undefined
  // contents instead of mixing with them.
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture.texture, look.tint.r, look.tint.g, look.tint.b);
  SDL_SetTextureAlphaMod(picture.texture, look.tint.a);
  SDL_RenderCopy(renderer_, picture.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  card.bytes += static_cast<std::size_t>(tw) * th * 4;
  // Its pixels, to find a middle of one colour (a fill) without keeping a stretched copy.
  std::vector<Uint32> pixels(static_cast<std::size_t>(tw) * th);
  // This reads the current render target, so it must come before the loop switches to a piece's
  // texture. If it fails the card is still built, only without fills or strips.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         pixels.data(), tw * 4) == 0;

  // A picture 10 wide is cut at 0, 3, 7, 10: the division's remainder goes to the middle. A card
  // 200 wide with a corner of 12 is cut at 0, 12, 188, 200.
  const int sx[4] = {0, tw / 3, tw - tw / 3, tw};
  const int sy[4] = {0, th / 3, th - th / 3, th};
  const int dx[4] = {0, corner, look.w - corner, look.w};
  const int dy[4] = {0, corner, look.h - corner, look.h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Piece& p = card.pieces[row * 3 + col];
      p.src = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      p.dst = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // A card narrower than two corners has a middle of negative width (20 wide with a corner of
      // 12 gives 8 - 12 = -4), and a picture under 3 pixels has outer parts of width 0. Neither
      // can be drawn.
      if (p.src.w <= 0 || p.src.h <= 0 || p.dst.w <= 0 || p.dst.h <= 0) continue;
      if (read && row == 1 && col == 1 && scale == SDL_ScaleModeNearest) {
        // Stretching one colour nearest-neighbour gives that colour: an opaque one is a fill,
        // a clear one (an outline's inside) nothing at all.
        const Uint32 first = pixels[static_cast<std::size_t>(p.src.y) * tw + p.src.x];
        const Uint32 alpha = first >> 24;
        // A half-transparent middle is not taken as a fill and gets a texture like the other
        // pieces. Among clear pixels only the alpha is compared, since their colour never shows.
        bool uniform = alpha == 255 || alpha == 0;
        for (int y = p.src.y; uniform && y < p.src.y + p.src.h; ++y)
          for (int x = p.src.x; uniform && x < p.src.x + p.src.w; ++x) {
            const Uint32 v = pixels[static_cast<std::size_t>(y) * tw + x];
            uniform = alpha == 0 ? (v >> 24) == 0 : v == first;
          }
        if (uniform && alpha == 0) continue;
        if (uniform) {
          p.kind = Piece::Kind::Fill;
          p.fill = {Uint8(first >> 16), Uint8(first >> 8), Uint8(first), 255};
          continue;
        }
      }
      SDL_Point size{p.dst.w, p.dst.h};
      // On an 800x600 output, a piece 100x2000 with identical rows becomes a strip of 100x600.
      // Only one side is shortened: a piece too wide gets a strip of the output's width at its own
      // full height.
      if (size.x > outputW_ || size.y > outputH_) {
        // Stretching identical rows (or columns) nearest-neighbour repeats them: a strip of
        // the output's length holds every pixel the piece shows.
        const bool down = size.x <= outputW_;
        if (!read || scale != SDL_ScaleModeNearest || !repeats(pixels, tw, p.src, down)) {
          p.kind = Piece::Kind::Stretched;
          continue;
        }
        size = down ? SDL_Point{size.x, outputH_} : SDL_Point{outputW_, size.y};
      }
      p.texture = target(size.x, size.y);
      if (!p.texture || SDL_SetRenderTarget(renderer_, p.texture.get()) != 0) return false;
      // Blending is off for this copy so that the piece keeps the source's alpha unchanged, and on
      // again after it for the pieces stretched straight from the source.
      SDL_SetTextureBlendMode(card.source.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, card.source.get(), &p.src, nullptr);
      SDL_SetTextureBlendMode(card.source.get(), SDL_BLENDMODE_BLEND);
      const bool whole = size.x == p.dst.w && size.y == p.dst.h;
      p.kind = whole ? Piece::Kind::Kept : Piece::Kind::Tiled;
      p.strip = size;
      card.bytes += static_cast<std::size_t>(size.x) * size.y * 4;
    }
  // The tinted picture is only drawn again for pieces stretched each frame.
  const bool stretched = std::any_of(card.pieces.begin(), card.pieces.end(), [](const Piece& p) {
    return p.kind == Piece::Kind::Stretched;
  });
  if (!stretched) {
    card.source.reset();
    card.bytes -= static_cast<std::size_t>(tw) * th * 4;
  }
  return true;
}

SDL_Rect CardCache::currentClip() const {
  SDL_Rect clip{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer_, &clip);
  // SDL gives an empty rectangle when no clip is set; the whole output then stands in for it.
  if (SDL_RectEmpty(&clip)) SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
  return clip;
}

void CardCache::drawPiece(const Piece& p, const Card& card, SDL_Point at, Uint8 alpha) {
  SDL_Rect dst{at.x + p.dst.x, at.y + p.dst.y, p.dst.w, p.dst.h};
  switch (p.kind) {
    case Piece::Kind::Empty:
      return;
    case Piece::Kind::Fill: {
      const Uint8 a = static_cast<Uint8>(p.fill.a * alpha / 255);
      // An opaque fill needs no blending, which a software renderer pays for per pixel.
      SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, p.fill.r, p.fill.g, p.fill.b, a);
      SDL_RenderFillRect(renderer_, &dst);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      return;
    }
    case Piece::Kind::Kept:
      SDL_SetTextureAlphaMod(p.texture.get(), alpha);
      SDL_RenderCopy(renderer_, p.texture.get(), nullptr, &dst);
      return;
    case Piece::Kind::Tiled: {
      SDL_Rect visible;
      const SDL_Rect clip = currentClip();
      if (!SDL_IntersectRect(&dst, &clip, &visible)) return;
      SDL_SetTextureAlphaMod(p.texture.get(), alpha);
      // From the strip in which the visible part starts to the one in which it ends; the last
      // one cut where the piece ends.
      const bool down = p.strip.y < p.dst.h;
      const int length = down ? p.strip.y : p.strip.x;
      const int start = down ? visible.y - dst.y : visible.x - dst.x;
      const int end = down ? visible.y + visible.h - dst.y : visible.x + visible.w - dst.x;
      const int total = down ? dst.h : dst.w;
      // `at` is here an offset along the piece and hides the point of the same name. With strips
      // of 600 on a piece 2000 long, of which 700 to 1300 is visible, copies go to 600 and 1200;
      // one at 1800 would be cut to 200.
      for (int at = start / length * length; at < end; at += length) {
        const int part = std::min(length, total - at);
        const SDL_Rect from =
            down ? SDL_Rect{0, 0, p.strip.x, part} : SDL_Rect{0, 0, part, p.strip.y};
        const SDL_Rect to = down ? SDL_Rect{dst.x, dst.y + at, p.strip.x, part}
                                 : SDL_Rect{dst.x + at, dst.y, part, p.strip.y};
        SDL_RenderCopy(renderer_, p.texture.get(), &from, &to);
      }
      return;
    }
    case Piece::Kind::Stretched: {
      const SDL_Rect clip = currentClip();
      // The source is shared by all stretched pieces of the card, and build() keeps it for this
      // case alone.
      SDL_SetTextureAlphaMod(card.source.get(), alpha);
      copyVisiblePart(renderer_, card.source.get(), p.src, dst, clip);
      return;
    }
  }
}

void CardCache::setOutputSize(int w, int h) {
  // Which pieces became strips, and how long those are, was settled by the old output size, so no
  // card outlives a change.
  if (w == outputW_ && h == outputH_) return;
  cards_.clear();
  bytes_ = 0;
  outputW_ = w;
  outputH_ = h;
}

void CardCache::sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs) {
  // The callback takes a card's bytes off the total, which stays right only if it runs once for
  // each card released.
  releaseUnused(cards_, lastSweepMs_, 500, drawSerial, nowMs, keepMs,
                [&](const Card& card) { bytes_ -= card.bytes; });
}

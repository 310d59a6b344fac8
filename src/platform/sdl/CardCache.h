#pragma once
// Cards (a picture cut into nine slices: four corners kept as they are, edges and middle
// stretched) drawn once at their final size and tint and kept as textures, so that a frame only
// copies them. Stretching and tinting a slice costs a software renderer a scaled, modulated
// blend per pixel and frame; a kept piece is a plain copy, and a middle of one opaque colour is
// a fill. A piece longer than the output (the edges of a card as tall as a long list) would
// hold far more pixels than are ever shown at once: when it repeats one row or column (a
// straight edge) a strip of the output's length is kept and laid end to end inside the clip;
// otherwise it is stretched each frame as before, the part inside the clip only.
//
// Needs render targets (the pieces are drawn into textures); without them nothing is kept and
// the caller draws the slices itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/KeptEntries.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandle.h"

// One card as drawn: which picture (by name; the same name at the same corner is the same
// picture), its box, the corner's side in pixels and its tint.
struct CardLook {
  std::string_view picture;
  int w = 0, h = 0;
  int corner = 0;
  SDL_Color tint{255, 255, 255, 255};
};

class CardCache {
 public:
  explicit CardCache(SDL_Renderer* renderer);
  CardCache(const CardCache&) = delete;
  CardCache& operator=(const CardCache&) = delete;

  // Whether cards can be kept on this renderer at all.
  bool usable() const { return usable_; }
  // Draws the kept `look` with its top-left corner at `at`, inside the renderer's clip; `alpha`
  // fades it (motion) without keeping a faded copy. False when it is not kept (keep() it).
  bool drawKept(const CardLook& look, SDL_Point at, Uint8 alpha, std::uint64_t drawSerial);
  // Cuts `look` from `picture` (the picture in thirds) and keeps it; false when it cannot be
  // (no render targets, no picture): the caller then draws the slices itself.
  bool keep(const CardLook& look, const PictureTexture& picture);

  // The size of the output cards are drawn on, before each frame: when it changes, every kept
  // card is forgotten (after a resize no size kept is one drawn).
  void setOutputSize(int w, int h);
  // After a draw: releases cards not drawn by draw `drawSerial` for `keepMs`.
  void sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs = 3000);

  std::size_t size() const { return cards_.size(); }
  // Pixel memory the kept pieces hold, in bytes.
  std::size_t bytes() const { return bytes_; }
  // How many cards were drawn into textures so far (a screen redrawn unchanged makes none).
  std::uint64_t made() const { return made_; }

 private:
  struct Key {
    std::string picture;
    int w, h, corner;
    Uint32 tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyView {
    std::string_view picture;
    int w, h, corner;
    Uint32 tint;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const {
      return (*this)(KeyView{k.picture, k.w, k.h, k.corner, k.tint});
    }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView view(const Key& k) { return {k.picture, k.w, k.h, k.corner, k.tint}; }
    static KeyView view(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      KeyView x = view(a), y = view(b);
      return x.picture == y.picture && x.w == y.w && x.h == y.h && x.corner == y.corner &&
             x.tint == y.tint;
    }
  };
  struct Piece {
    enum class Kind { Empty, Fill, Kept, Tiled, Stretched } kind = Kind::Empty;
    SDL_Rect dst{0, 0, 0, 0};  // from the card's top-left corner
    SDL_Rect src{0, 0, 0, 0};  // in the picture (stretched pieces)
    SDL_Color fill{0, 0, 0, 0};
    TextureHandle texture;  // kept pieces, and tiled pieces' strip
    SDL_Point strip{0, 0};  // a tiled piece's strip size
  };
  struct Card : LastUse {
    std::array<Piece, 9> pieces;
    TextureHandle source;  // a tinted copy of the picture, for the stretched pieces
    std::size_t bytes = 0;
  };
  bool build(Card& card, const CardLook& look, const PictureTexture& picture);
  TextureHandle target(int w, int h);
  void drawPiece(const Piece& p, const Card& card, SDL_Point at, Uint8 alpha);
  // The renderer's clip, or the whole output when there is none.
  SDL_Rect currentClip() const;

  SDL_Renderer* renderer_;
  bool usable_;
  std::unordered_map<Key, Card, Hash, Equal> cards_;
  std::size_t bytes_ = 0;
  std::uint64_t made_ = 0;
  int outputW_ = 0, outputH_ = 0;
  std::uint64_t lastSweepMs_ = 0;
};

#pragma once
// Labels rasterised as textures of white glyphs once per text, size range, style, box and
// alignment, and tinted once per colour they are drawn in (a copy of the white one), so that a
// frame copies them without tinting each pixel again. A texture is kept while labels use it and
// released a few seconds after the last draw that used it.

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;

// What a label asks for, in pixels.
struct TextRequest {
  std::string text;
  int maxPx = 48;  // the label's size
  int minPx = 48;  // the smallest it may shrink to
  int style = 0;   // FontSet::Style bits
  bool wrap = true;
  Text::Align align = Text::Align::Left;
  int boxW = 0, boxH = 0;
};

// A rasterised label: where its texture goes inside the label's box, and at which size.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // texture size
  int px = 0;        // the size chosen to fit the box
  int layoutW = 0;   // the widest line, as aligned
  int layoutH = 0;   // the line boxes' height, as aligned vertically
  int firstLineW = 0;
  int lineSkip = 0;
  bool tinted = false;  // the texture is in the label's colour (else white glyphs, to be tinted)
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label at the largest size from maxPx down to minPx whose text fits the box (minPx when
  // none does); null for an empty text or when no font could be read.
  const TextImage* get(const TextRequest& request, std::uint64_t drawSerial);
  // The same in colour `tint`, made once from the white glyphs and kept; the white ones (not
  // `tinted`) when no copy can be made on this renderer.
  const TextImage* get(const TextRequest& request, SDL_Color tint, std::uint64_t drawSerial);
  // Width in pixels of plain text in a style at a size (where a caret goes).
  int measure(const std::string& text, int style, int px);

  // After a draw: releases textures not used by draw `drawSerial` for `keepMs` milliseconds.
  void sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs = 3000);
  std::size_t size() const { return entries_.size(); }
  // How many tinted copies were made so far (a screen redrawn unchanged makes none).
  std::uint64_t tintedMade() const { return tintedMade_; }
  // Pixel memory the kept textures hold, white and tinted, in bytes.
  std::size_t bytes() const;

 private:
  struct Tinted {
    Uint32 colour;
    TextureHandle texture;
    TextImage image;
  };
  struct Entry {
    TextureHandle texture;
    TextImage image;
    std::list<Tinted> tinted;  // by colour, the latest first
    std::uint64_t lastDraw = 0;
    std::uint64_t lastMs = 0;
  };
  Entry rasterise(const TextRequest& request);
  Entry& entry(const TextRequest& request, std::uint64_t drawSerial);
  TextureHandle tintedCopy(const TextImage& white, SDL_Color tint);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t lastSweepMs_ = 0;
  bool canTint_;
  std::uint64_t tintedMade_ = 0;
};

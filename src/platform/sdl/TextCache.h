#pragma once
// Labels rasterised as textures once per text, size range, style, box, alignment and colour:
// glyphs in the label's own colour, so that a frame copies them without tinting each pixel
// again (white ones can still be tinted as they are drawn). A texture is kept while labels use
// it and released a few seconds after the last draw that used it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/KeptEntries.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;

// What a label asks for, in pixels.
struct TextRequest {
  std::string_view text;  // read during the call only (a frame's lookups copy nothing)
  int maxPx = 48;         // the label's size
  int minPx = 48;         // the smallest it may shrink to
  int style = 0;          // FontSet::Style bits
  bool wrap = true;
  Text::Align align = Text::Align::Left;
  int boxW = 0, boxH = 0;
  Uint32 rgb = 0xffffff;  // the glyphs' colour, 0xRRGGBB (their alpha is applied when drawn)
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
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label at the largest size from maxPx down to minPx whose text fits the box (minPx when
  // none does); null for an empty text or when no font could be read.
  const TextImage* get(const TextRequest& request, std::uint64_t drawSerial);
  // Width in pixels of plain text in a style at a size (where a caret goes).
  int measure(const std::string& text, int style, int px);

  // After a draw: releases textures not used by draw `drawSerial` for `keepMs` milliseconds.
  void sweep(std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs = 3000);
  std::size_t size() const { return entries_.size(); }
  // How many labels were rasterised so far (a screen redrawn unchanged makes none).
  std::uint64_t made() const { return made_; }
  // Pixel memory the kept textures hold, in bytes.
  std::size_t bytes() const { return bytes_; }

 private:
  // What a label's texture depends on besides its text.
  struct Params {
    int maxPx, minPx, style;
    bool wrap;
    Text::Align align;
    int boxW, boxH;
    Uint32 rgb;
    bool operator==(const Params&) const = default;
  };
  static Params paramsOf(const TextRequest& r);
  struct Key {
    std::string text;
    Params params;
  };
  struct KeyView {
    std::string_view text;
    Params params;
  };
  // Keys are looked up by view, so that finding a label's texture copies nothing.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.params}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::string_view(a.text) == std::string_view(b.text) && a.params == b.params;
    }
  };
  struct Entry : LastUse {
    TextureHandle texture;
    TextImage image;
  };
  Entry rasterise(const TextRequest& request);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  std::uint64_t lastSweepMs_ = 0;
  std::uint64_t made_ = 0;
  std::size_t bytes_ = 0;
};

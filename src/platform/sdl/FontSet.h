#pragma once
// The bundled Open Sans faces (regular, bold, italic, bold italic) and the phonetic face
// (DejaVu Sans, for IPA), opened at each pixel size the screens ask for. The font files are read
// once; a face missing from the assets is logged once and replaced by the regular face, so text
// still shows.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;

class FontSet {
 public:
  // Phonetic stands alone: with it, Bold and Italic are not used.
  enum Style : int { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3, Phonetic = 4 };

  FontSet(const AssetCatalog& assets, Log& log);
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face for a style (a combination of Bold and Italic) at `px` pixels, or null when no
  // font could be read at all.
  TTF_Font* font(int style, int px);
  // A window resized by dragging asks for many sizes in a row: between frames, when more than
  // `keep` sizes are open, all are closed and the next requests open them again. Pointers
  // handed out before are then no longer valid.
  void trim(std::size_t keep) {
    if (opened_.size() > keep) opened_.clear();
  }

 private:
  TtfLibrary ttf_;
  Log& log_;
  std::vector<char> files_[5];
  std::map<std::pair<int, int>, FontHandle> opened_;
};

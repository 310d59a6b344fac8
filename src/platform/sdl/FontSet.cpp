#include "platform/sdl/FontSet.h"

#include <algorithm>
#include <fstream>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"

namespace {

constexpr const char* kFiles[5] = {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf",
                                   "OpenSans-Italic.ttf", "OpenSans-BoldItalic.ttf",
                                   "DejaVuSans.ttf"};

// In one read: the five faces are 1.6 MB, which a character-by-character copy takes
// milliseconds over on every start.
std::vector<char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<char> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return {};
  return bytes;
}

}  // namespace

FontSet::FontSet(const AssetCatalog& assets, Log& log) : log_(log) {
  if (!ttf_.ok()) log_.error(std::string("text cannot be drawn: ") + TTF_GetError());
  for (int s = 0; s < 5; ++s) {
    std::string path = assets.fontPath(kFiles[s]);
    files_[s] = readFile(path);
    if (files_[s].empty()) {
      log_.error("font missing or unreadable: " + path +
                 (s == Regular ? " (no text will be drawn)" : " (the regular face stands in)"));
    }
  }
}

TTF_Font* FontSet::font(int style, int px) {
  if (!ttf_.ok()) return nullptr;
  style = (style & Phonetic) ? Phonetic : (style & BoldItalic);
  if (files_[style].empty()) style = Regular;
  if (files_[style].empty()) return nullptr;
  px = std::clamp(px, 1, 2000);
  auto key = std::make_pair(style, px);
  if (auto it = opened_.find(key); it != opened_.end()) return it->second.get();
  SDL_RWops* rw = SDL_RWFromConstMem(files_[style].data(), static_cast<int>(files_[style].size()));
  FontHandle f(TTF_OpenFontRW(rw, 1, px));
  if (!f) {
    log_.error(std::string("font cannot be opened: ") + kFiles[style] + ": " + TTF_GetError());
    files_[style].clear();
    return style == Regular ? nullptr : font(Regular, px);
  }
  TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
  TTF_Font* raw = f.get();
  opened_.emplace(key, std::move(f));
  return raw;
}

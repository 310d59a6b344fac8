#pragma once
// What the renderer's caches of kept textures (pictures, labels, cards) share: an entry
// remembers the draw and the moment it was last used, and a sweep after a draw releases the
// entries that draw did not use and nothing has used for a while.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string_view>

struct LastUse {
  std::uint64_t lastDraw = 0, lastMs = 0;
  void usedBy(std::uint64_t drawSerial) {
    lastDraw = drawSerial;
    lastMs = SDL_GetTicks64();
  }
};

// Releases the entries of `entries` (each a LastUse) not used by draw `drawSerial` for
// `keepMs`, calling `released` on each before it goes. It looks at most once a second (kept in
// `lastSweepMs`), unless `crowded` entries or more are kept.
template <class Map, class Released>
void releaseUnused(Map& entries, std::uint64_t& lastSweepMs, std::size_t crowded,
                   std::uint64_t drawSerial, std::uint64_t nowMs, std::uint64_t keepMs,
                   Released released) {
  if (nowMs - lastSweepMs < 1000 && entries.size() < crowded) return;
  lastSweepMs = nowMs;
  for (auto it = entries.begin(); it != entries.end();) {
    const bool stale = it->second.lastDraw != drawSerial && nowMs > it->second.lastMs + keepMs;
    if (stale) released(it->second);
    it = stale ? entries.erase(it) : std::next(it);
  }
}

// A key's hash from its name and its numbers.
inline std::size_t keyHash(std::string_view name, std::initializer_list<std::size_t> numbers) {
  std::size_t h = std::hash<std::string_view>{}(name);
  for (std::size_t v : numbers) h = h * 1000003u ^ v;
  return h;
}

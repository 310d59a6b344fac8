#include "platform/Random.h"

// The engine's 32-bit output scaled into the range by a 64-bit product, redrawn while it falls
// in the sliver that would favour some results: exact, unbiased, and the same on every
// standard library (whose uniform distributions are free to draw differently). It gives the
// draws GCC's library gives for the same seed, so seeded runs kept their draws.
int SeededRandom::range(int a, int b) {
  if (b <= a) return a;
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine_())} * span;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = std::uint64_t{static_cast<std::uint32_t>(engine_())} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

int ScriptedRandom::range(int a, int b) {
  asked.emplace_back(a, b);
  if (b <= a) return a;
  if (draws_.empty()) return a;
  int v = draws_.front();
  draws_.pop_front();
  if (v < a) v = a;
  if (v >= b) v = b - 1;
  return v;
}

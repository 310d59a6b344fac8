/*
 * Clips rectangles against each other and reads colours from hex text.
 */
#include "platform/Geometry.h"

#include <algorithm>

Rect Rect::intersect(const Rect& o) const {
  float left = std::max(x, o.x), top = std::max(y, o.y);
  float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
  // Rectangles that don't meet would give a negative width or height; holding it at 0 makes the
  // overlap empty.
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

std::optional<Color> Color::fromHex(std::string_view hex) {
  if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex[0] != '#') return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha keeps this 1 when the text has only six digits.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < hex.size(); i += 2, ++c) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, so about 0.502.
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

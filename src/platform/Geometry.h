#pragma once
// Plain geometry and colour values shared by the runtime and the front end.

#include <optional>
#include <string_view>

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 1, y = 1, z = 1;
  bool operator==(const Vec3&) const = default;
};

// A rectangle on screen, in pixels from the top-left corner, y growing downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  Rect intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// RGBA, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
  static std::optional<Color> fromHex(std::string_view hex);
};

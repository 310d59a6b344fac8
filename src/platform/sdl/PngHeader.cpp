#include "platform/sdl/PngHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

std::uint32_t bigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

}  // namespace

std::optional<Vec2> pngSize(const std::string& path) {
  // The signature, then the first chunk, which must be IHDR: length, type, width, height.
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const std::uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
  // The format allows up to 2^31 - 1; anything else is a damaged header.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

#pragma once
// Reading a whole text as a decimal integer: nothing for an empty text, anything around the
// number, or a number out of range.

#include <charconv>
#include <optional>
#include <string_view>

inline std::optional<int> parseDecimal(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

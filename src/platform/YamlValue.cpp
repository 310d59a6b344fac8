#include "platform/YamlValue.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <string_view>
#include <type_traits>

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// How many digits stand at `from`: 0 when none or more than `most`.
std::size_t plainDigits(std::string_view text, std::size_t from, std::size_t most) {
  std::size_t i = from;
  while (i < text.size() && isDigit(text[i])) ++i;
  const std::size_t count = i - from;
  if (count == 0 || count > most) return 0;
  return count;
}

// A decimal integer that fits an int whatever its digits: "-"? (0 | [1-9][0-9]{0,8}); no
// leading zero, which yaml-cpp reads as octal.
bool isPlainInteger(std::string_view text) {
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = plainDigits(text, sign, 9);
  if (digits == 0 || sign + digits != text.size()) return false;
  return digits == 1 || text[sign] != '0';
}

// "-"? [0-9]{1,9} ("." [0-9]{1,9})?: read to the nearest float, as the stream yaml-cpp uses does.
bool isPlainDecimal(std::string_view text) {
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t whole = plainDigits(text, sign, 9);
  if (whole == 0) return false;
  std::size_t end = sign + whole;
  if (end == text.size()) return true;
  if (text[end] != '.') return false;
  const std::size_t fraction = plainDigits(text, end + 1, 9);
  return fraction != 0 && end + 1 + fraction == text.size();
}

template <class T>
bool byYamlCpp(const std::string& text, T& out) {
  return YAML::convert<T>::decode(YAML::Node(text), out);
}

// Where the standard library cannot read a float from characters (the WebAssembly build's),
// yaml-cpp reads every float.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kReadsFloats = true;
#else
constexpr bool kReadsFloats = false;
#endif

template <class T>
bool number(const YamlItem& item, bool plain, T& out) {
  if (!item.isScalar()) return false;
  if constexpr (std::is_floating_point_v<T> && !kReadsFloats) {
    return byYamlCpp(item.text, out);
  } else {
    if (!plain) return byYamlCpp(item.text, out);
    const char* end = item.text.data() + item.text.size();
    return std::from_chars(item.text.data(), end, out).ptr == end;
  }
}

}  // namespace

bool yamlValue(const YamlItem& item, int& out) {
  return number(item, isPlainInteger(item.text), out);
}

bool yamlValue(const YamlItem& item, float& out) {
  return number(item, isPlainDecimal(item.text), out);
}

bool yamlValue(const YamlItem& item, bool& out) {
  if (!item.isScalar()) return false;
  if (item.text == "true" || item.text == "false") {
    out = item.text == "true";
    return true;
  }
  return byYamlCpp(item.text, out);
}

bool yamlValue(const YamlItem& item, std::string& out) {
  if (item.kind == YamlItem::Kind::Null) {
    out = "null";
    return true;
  }
  if (!item.isScalar()) return false;
  out = item.text;
  return true;
}

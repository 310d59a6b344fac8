#include "platform/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

std::string shortestFloatTextByPrintf(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string sign = std::signbit(value) ? "-" : "";
  const float magnitude = std::fabs(value);
  if (magnitude == 0) return sign + "0";
  // The fewest significant digits that read back as the same float.
  char buf[48];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(magnitude));
    if (std::strtof(buf, nullptr) == magnitude) break;
  }
  std::string text = buf;
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') mantissa += text[i];
  const int exponent = std::atoi(text.c_str() + e + 1);
  const int n = static_cast<int>(mantissa.size());

  std::string plain;
  if (exponent >= 0) {
    if (n <= exponent + 1) {
      // A whole number: to_chars writes its exact digits, not the shortest ones padded with 0s.
      std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(magnitude));
      plain = buf;
    } else {
      plain = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    }
  } else {
    plain = "0." + std::string(-exponent - 1, '0') + mantissa;
  }
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string scientific = mantissa.substr(0, 1) + (n > 1 ? "." + mantissa.substr(1) : "") + power;
  return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

std::string shortestFloatText(float value) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return std::string(buf, end);
#else
  return shortestFloatTextByPrintf(value);
#endif
}

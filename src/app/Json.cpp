#include "app/Json.h"

#include <cmath>
#include <cstdio>

#include "platform/FloatText.h"
#include "platform/Utf8.h"

namespace json {

std::string quote(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Whole UTF-8 sequences pass through; a byte that starts none becomes U+FFFD, so the
      // answer stays valid JSON whatever bytes a text holds.
      std::size_t n = utf8SequenceLength(text, i);
      if (n > 1) {
        out.append(text.substr(i, n));
        i += n - 1;
      } else {
        out += "\\ufffd";
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string number(float value) {
  if (!std::isfinite(value)) return "null";
  return shortestFloatText(value);
}

std::string number(long long value) {
  return std::to_string(value);
}

}  // namespace json

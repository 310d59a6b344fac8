#include "platform/TextCase.h"

#include <utf8proc.h>

namespace {

// Decodes the code point at text[i]; an invalid or cut sequence gives -1 and a length of 1, so
// that callers copy that byte unchanged and go on with the next one.
utf8proc_int32_t decodeAt(std::string_view text, std::size_t i, std::size_t& length) {
  utf8proc_int32_t codePoint = -1;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i);
  utf8proc_ssize_t read =
      utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
  if (read <= 0 || codePoint < 0) {
    length = 1;
    return -1;
  }
  length = static_cast<std::size_t>(read);
  return codePoint;
}

void appendCodePoint(std::string& out, utf8proc_int32_t codePoint) {
  utf8proc_uint8_t buffer[4];
  utf8proc_ssize_t written = utf8proc_encode_char(codePoint, buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
}

template <typename Mapping>
void appendMapped(std::string& out, std::string_view text, std::size_t& i, Mapping mapping) {
  std::size_t length = 1;
  utf8proc_int32_t codePoint = decodeAt(text, i, length);
  if (codePoint < 0) {
    out.push_back(text[i]);
  } else {
    appendCodePoint(out, mapping(codePoint));
  }
  i += length;
}

template <typename Mapping>
std::string mapAll(std::string_view text, Mapping mapping) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) appendMapped(out, text, i, mapping);
  return out;
}

}  // namespace

std::string toLowerCase(std::string_view text) {
  return mapAll(text, utf8proc_tolower);
}

std::string toUpperCase(std::string_view text) {
  return mapAll(text, utf8proc_toupper);
}

std::string capitalizeFirst(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  if (!text.empty()) appendMapped(out, text, i, utf8proc_toupper);
  out.append(text.substr(i));
  return out;
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  std::size_t length = 1;
  decodeAt(text, i, length);
  return length;
}

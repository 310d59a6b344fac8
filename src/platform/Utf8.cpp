#include "platform/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>

namespace {

// `text`, valid UTF-8, mapped by utf8proc with `options`; appended to `out`.
void appendMapped(std::string& out, std::string_view text, utf8proc_option_t options) {
  if (text.empty()) return;
  utf8proc_uint8_t* mapped = nullptr;
  // The length is passed, so a NUL inside the text is mapped like any other character.
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &mapped, options);
  if (length >= 0 && mapped)
    out.append(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
  else
    out.append(text);  // utf8proc out of memory: the text as it is
  std::free(mapped);
}

// utf8proc maps valid UTF-8 only: the text is mapped piece by piece between the bytes that are
// not UTF-8, which are kept as they are.
std::string mapped(std::string_view text, utf8proc_option_t options) {
  std::string out;
  out.reserve(text.size());
  std::size_t pieceStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8CharAt(text, i);
    if (!c.valid) {
      appendMapped(out, text.substr(pieceStart, i - pieceStart), options);
      out.push_back(text[i]);
      pieceStart = i + 1;
    }
    i += c.length;
  }
  appendMapped(out, text.substr(pieceStart), options);
  return out;
}

}  // namespace

Utf8Char utf8CharAt(std::string_view text, std::size_t i) {
  if (i >= text.size()) return {kReplacementCharacter, 0, false};
  utf8proc_int32_t codePoint = -1;
  const utf8proc_ssize_t read =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                       static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
  if (read <= 0 || codePoint < 0) return {kReplacementCharacter, 1, false};
  return {static_cast<char32_t>(codePoint), static_cast<std::size_t>(read), true};
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  return utf8CharAt(text, i).length;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8CharAt(text, i);
    out.push_back(c.codePoint);
    i += c.length;
  }
  return out;
}

std::string encodeUtf8(char32_t codePoint) {
  const auto value = static_cast<utf8proc_int32_t>(codePoint);
  utf8proc_uint8_t buffer[4];
  const utf8proc_ssize_t written = utf8proc_encode_char(
      utf8proc_codepoint_valid(value) ? value
                                      : static_cast<utf8proc_int32_t>(kReplacementCharacter),
      buffer);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
}

std::string withoutAccents(std::string_view text) {
  return mapped(text, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE |
                                                     UTF8PROC_STRIPMARK));
}

std::string foldedForSearch(std::string_view text) {
  return mapped(
      text, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE |
                                           UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
}

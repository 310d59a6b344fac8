#include "platform/TextCase.h"

#include <utf8proc.h>

#include "platform/Utf8.h"

namespace {

// The character at text[i] mapped; a byte that is not UTF-8 is copied unchanged.
template <typename Mapping>
void appendMapped(std::string& out, std::string_view text, std::size_t& i, Mapping mapping) {
  const Utf8Char c = utf8CharAt(text, i);
  if (c.valid)
    appendUtf8(out, static_cast<char32_t>(mapping(static_cast<utf8proc_int32_t>(c.codePoint))));
  else
    out.push_back(text[i]);
  i += c.length;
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

#include "platform/Composition.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

std::string composeNfc(std::string_view text) {
  // Every code point below U+0300 (lead bytes below 0xCC) is composed already and composes with
  // nothing before it: most texts need no work at all.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0xCC; }))
    return std::string(text);
  utf8proc_uint8_t* composed = nullptr;
  // The length is passed, so a NUL inside the text is composed like any other character.
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &composed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0 || !composed) {
    std::free(composed);
    return std::string(text);
  }
  std::string out(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
  std::free(composed);
  return out;
}

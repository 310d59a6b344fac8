#include "model/VerbSearch.h"

#include <utf8proc.h>

#include <cstdlib>

namespace {

// Lower case without accents, every apostrophe as "'", every run of spaces (no-break ones
// included) as one space. Text that is not valid UTF-8 keeps its bytes, lower-cased where ASCII.
std::string fold(std::string_view text) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length = utf8proc_map(
      reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
      static_cast<utf8proc_ssize_t>(text.size()), &mapped,
      static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE |
                                     UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
  std::string stripped;
  if (length >= 0 && mapped) {
    stripped.assign(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
  } else {
    for (char c : text) stripped += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  std::free(mapped);

  std::string out;
  bool lastWasSpace = false;
  for (std::size_t i = 0; i < stripped.size();) {
    utf8proc_int32_t cp = -1;
    const utf8proc_ssize_t n =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(stripped.data() + i),
                         static_cast<utf8proc_ssize_t>(stripped.size() - i), &cp);
    const std::size_t bytes = n > 0 ? static_cast<std::size_t>(n) : 1;
    const bool space = cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == 0x202F ||
                       (cp > 0 && utf8proc_category(cp) == UTF8PROC_CATEGORY_ZS);
    if (space) {
      if (!lastWasSpace) out += ' ';
      lastWasSpace = true;
    } else {
      if (cp == 0x2019 || cp == 0x2018 || cp == 0x02BC) {
        out += '\'';
      } else {
        out.append(stripped, i, bytes);
      }
      lastWasSpace = false;
    }
    i += bytes;
  }
  return out;
}

}  // namespace

VerbSearch::VerbSearch(std::string_view typed) : query_(fold(typed)) {
  if (query_.find_first_not_of(' ') == std::string::npos) query_.clear();
}

std::string VerbSearch::key(std::string_view name) {
  std::string folded = fold(name);
  std::size_t first = folded.find_first_not_of(' ');
  if (first == std::string::npos) return " ";
  std::size_t last = folded.find_last_not_of(' ');
  return " " + folded.substr(first, last - first + 1) + " ";
}

bool VerbSearch::matches(const std::string& nameKey) const {
  return query_.empty() || nameKey.find(query_) != std::string::npos;
}

bool VerbSearch::matchesWordStart(const std::string& meaningKey) const {
  if (query_.empty()) return true;
  // Two letters begin too many Spanish words ("ir" is aller's, but also "ir" of "ir " typed to
  // find the verbs in -ir): the meaning counts from three letters on.
  std::size_t letters = 0;
  for (char c : query_) letters += c == ' ' ? 0 : 1;
  if (letters < 3) return false;
  if (query_.front() == ' ') return meaningKey.find(query_) != std::string::npos;
  return meaningKey.find(' ' + query_) != std::string::npos;
}

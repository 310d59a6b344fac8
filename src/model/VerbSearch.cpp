#include "model/VerbSearch.h"

#include <utf8proc.h>

#include "platform/Utf8.h"

namespace {

// Lower case without accents, every apostrophe as "'", every run of spaces (no-break ones
// included) as one space. Bytes that are not UTF-8 are kept as they are.
std::string fold(std::string_view text) {
  const std::string stripped = foldedForSearch(text);
  std::string out;
  bool lastWasSpace = false;
  for (std::size_t i = 0; i < stripped.size();) {
    // A byte that is not UTF-8 reads as U+FFFD: neither a space nor an apostrophe.
    const Utf8Char c = utf8CharAt(stripped, i);
    const char32_t cp = c.codePoint;
    const bool space = cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == 0x202F ||
                       utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_ZS;
    if (space) {
      if (!lastWasSpace) out += ' ';
      lastWasSpace = true;
    } else {
      if (cp == 0x2019 || cp == 0x2018 || cp == 0x02BC) {
        out += '\'';
      } else {
        out.append(stripped, i, c.length);
      }
      lastWasSpace = false;
    }
    i += c.length;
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

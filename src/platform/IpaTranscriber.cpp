/*
 * Turns text into learner's IPA in steps: the text is cut at commas, each clause is spoken by the
 * engine and cleaned by plainIpa, and its words are then compared with the same words said alone
 * to find liaisons. Two maps, for whole texts and for lone words, spare the engine repeated
 * requests.
 */
#include "platform/IpaTranscriber.h"

#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/SpeechEngine.h"

namespace {

constexpr std::string_view kTie = "\u203F";  // ‿

// The consonants French carries over to a following vowel.
constexpr std::array<std::string_view, 6> kLiaisonConsonants = {"z", "t", "n", "p", "\u0281", "v"};
// What a French vowel phoneme starts with (nasal vowels start with their oral base).
constexpr std::array<std::string_view, 12> kVowelStarts = {
    "a", "e", "i", "o", "u", "y", "\u025B", "\u0254", "\u0259", "\u00F8", "\u0153", "\u0251"};

bool startsWithAny(std::string_view s, auto& prefixes) {
  for (std::string_view p : prefixes)
    if (s.substr(0, p.size()) == p) return true;
  return false;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += between;
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string plainIpa(const std::string& ipa) {
  static constexpr std::string_view kDropped[] = {"\u02C8", "\u02CC", "-"};  // ˈ ˌ -
  std::string out;
  // Works byte by byte but removes a mark only as a whole sequence, so the other multi-byte IPA
  // letters pass through intact.
  for (std::size_t i = 0; i < ipa.size();) {
    bool dropped = false;
    for (std::string_view d : kDropped)
      if (std::string_view(ipa).substr(i, d.size()) == d) {
        i += d.size();
        dropped = true;
        break;
      }
    if (dropped) continue;
    char c = ipa[i++];
    if (c == ' ' || c == '\n' || c == '\t') {
      // Checking the output, not the input, also merges spaces left on both sides of a dropped
      // mark: "a - b" gives "a b".
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string IpaTranscriber::transcribe(const std::string& text) {
  if (auto it = phrases_.find(text); it != phrases_.end()) return it->second;
  // Each clause on its own: the engine pauses at a comma, so no liaison crosses one.
  std::vector<std::string> clauses;
  std::string part;
  // The added comma closes the last clause, which would otherwise never be handled.
  for (char c : text + ",") {
    if (c != ',') {
      part += c;
      continue;
    }
    if (std::size_t first = part.find_first_not_of(' '); first != std::string::npos) {
      std::string ipa = clause(part.substr(first, part.find_last_not_of(' ') + 1 - first));
      // One silent clause empties the whole result, and returning here leaves it out of phrases_,
      // so a later call asks the engine again.
      if (ipa.empty()) return {};
      clauses.push_back(ipa);
    }
    part.clear();
  }
  return phrases_[text] = joined(clauses, ", ");
}

std::string IpaTranscriber::clause(const std::string& text) {
  std::vector<std::string> said = words(plainIpa(engine_.phonemes(text)));
  std::vector<std::string> written = words(text);
  // Only when the engine kept one word for each written word can the words be paired.
  std::vector<std::string> carried(said.size());
  if (said.size() == written.size()) {
    for (std::size_t i = 0; i + 1 < said.size(); ++i) {
      std::string lone = alone(written[i]);
      // Goes on only if the phrase form is the lone form plus something: "nuz" against "nu" leaves
      // "z".
      if (lone.empty() || said[i].size() <= lone.size() || said[i].compare(0, lone.size(), lone))
        continue;
      std::string_view extra = std::string_view(said[i]).substr(lone.size());
      bool liaison = false;
      for (std::string_view c : kLiaisonConsonants) liaison = liaison || extra == c;
      if (!liaison || !startsWithAny(said[i + 1], kVowelStarts)) continue;
      // Kept aside until the loop ends: the next round compares said[i + 1] with its own lone
      // form, and a prefix already added there would break that match.
      carried[i + 1] = std::string(extra) + std::string(kTie);
      said[i] = lone;
    }
  }
  for (std::size_t i = 0; i < said.size(); ++i) said[i] = carried[i] + said[i];
  return joined(said, " ");
}

// Cleaned by plainIpa just like the phrase, since a stress mark left in one of them would spoil
// the comparison.
std::string IpaTranscriber::alone(const std::string& word) {
  auto it = words_.find(word);
  if (it == words_.end()) it = words_.emplace(word, plainIpa(engine_.phonemes(word))).first;
  return it->second;
}

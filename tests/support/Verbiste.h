#pragma once
// verbiste's conjugations (french-conjugator, Debian package verbiste), read once for many
// verbs: the reference the bank's forms are held against, in the tests and in the fixtures made
// from it.
//
// french-conjugator prints one block per verb, starting with "- infinitive present:" and the
// infinitive, then one section per tense ("- indicative present:"), one line per person, each
// line the accepted forms separated by ", ". A verb with variant spellings prints them on its
// infinitive line too ("asseoir, assoir"): the verb is filed under each of them.

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace verbiste {

// Section name -> one entry per printed line, each the forms verbiste accepts for that person.
using Conjugation = std::map<std::string, std::vector<std::vector<std::string>>>;

inline std::vector<std::string> splitForms(const std::string& line) {
  std::vector<std::string> forms;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t comma = line.find(',', start);
    std::string form =
        line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::size_t first = form.find_first_not_of(' ');
    std::size_t last = form.find_last_not_of(' ');
    if (first != std::string::npos) forms.push_back(form.substr(first, last - first + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return forms;
}

// A verb as one word of a shell command, whatever it holds (apostrophes included).
inline std::string shellWord(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs french-conjugator once for all the verbs. A verb that verbiste does not know is absent.
inline std::map<std::string, Conjugation> conjugateAll(const std::vector<std::string>& verbs) {
  std::string command = "french-conjugator";
  for (const std::string& verb : verbs) command += " " + shellWord(verb);
  command += " 2>/dev/null";
  std::map<std::string, Conjugation> all;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return all;
  std::vector<Conjugation*> current;
  std::string section;
  bool expectInfinitive = false;
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) {
    std::string line(buffer.data());
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.rfind("- ", 0) == 0 && !line.empty() && line.back() == ':') {
      section = line.substr(2, line.size() - 3);
      expectInfinitive = section == "infinitive present";
      continue;
    }
    if (expectInfinitive) {
      current.clear();
      for (const std::string& name : splitForms(line)) current.push_back(&all[name]);
      expectInfinitive = false;
      section.clear();
      continue;
    }
    if (section.empty()) continue;
    for (Conjugation* c : current) (*c)[section].push_back(splitForms(line));
  }
  pclose(pipe);
  return all;
}

// A pronominal verb of the bank ("se lever", "s'habiller", "s'en aller") and the verb that
// verbiste conjugates for it ("lever", "habiller", "aller"); `withEn` for "s'en aller".
struct Pronominal {
  bool pronominal = false;
  std::string base;
  bool withEn = false;
};

inline Pronominal pronominalOf(const std::string& name) {
  for (const auto& [prefix, withEn] :
       {std::pair<std::string, bool>{"s'en ", true}, {"se ", false}, {"s'", false}}) {
    if (name.rfind(prefix, 0) == 0) return {true, name.substr(prefix.size()), withEn};
  }
  return {false, name, false};
}

}  // namespace verbiste

#pragma once
// A large verb bank for tests and benchmarks at scale, drafted from verbiste: its list of
// French verbs (verbs-fr.xml) and french-conjugator's forms, in one run for all the verbs. The
// verbs are spread over the whole list; être and avoir come first as the auxiliaries. Compound
// tenses all take avoir: the fixture needs the bank's shape and sizes, and every simple form is
// verbiste's. The pictures are the bundled ones, in turn.
//
// `writeVerbisteAssets` also lays out an assets folder around that bank: the bundled assets,
// with the picker's layout written for the bank by the real layout tool.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/Verbiste.h"

namespace verbiste {

// The verbs of verbiste's list, in its order.
inline std::vector<std::string> listedVerbs() {
  std::vector<std::string> out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share", error)) {
    if (entry.path().filename().string().rfind("verbiste", 0) != 0) continue;
    std::ifstream file(entry.path() / "verbs-fr.xml");
    std::string line;
    while (std::getline(file, line)) {
      std::size_t open = line.find("<i>"), close = line.find("</i>");
      if (open != std::string::npos && close != std::string::npos && close > open)
        out.push_back(line.substr(open + 3, close - open - 3));
    }
    if (!out.empty()) break;
  }
  return out;
}

namespace detail {

inline bool startsWithVowelSound(const std::string& form) {
  for (const char* start : {"a", "e", "i", "o", "u", "y", "h", "â", "à", "é", "è", "ê", "î", "ô"})
    if (form.rfind(start, 0) == 0) return true;
  return false;
}

inline std::string line(std::string subject, const std::vector<std::string>& forms) {
  if (!forms.empty() && startsWithVowelSound(forms[0]) && subject.ends_with("je"))
    subject = subject.substr(0, subject.size() - 2) + "j'";
  std::string joined;
  for (const std::string& f : forms) joined += (joined.empty() ? "" : "/") + f;
  return "[" + subject + "] [" + joined + "]";
}

// The eight tenses of one verb, or nothing when verbiste lacks a person of one.
inline std::vector<std::pair<std::string, std::vector<std::string>>> tenses(Conjugation& verb,
                                                                            Conjugation& avoir) {
  static const std::vector<std::string> subjects = {"je",   "tu",   "il/elle/on",
                                                    "nous", "vous", "ils/elles"};
  static const std::vector<std::string> subjunctive = {"que je",   "que tu",   "qu'il/elle/on",
                                                       "que nous", "que vous", "qu'ils/elles"};
  const std::vector<std::pair<std::string, std::string>> simple = {
      {"PRÉSENT", "indicative present"},
      {"IMPARFAIT", "indicative imperfect"},
      {"FUTUR_SIMPLE", "indicative future"},
      {"CONDITIONNEL", "conditional present"},
      {"SUBJONCTIF_PRÉSENT", "subjunctive present"}};
  std::map<std::string, std::vector<std::string>> lines;
  for (const auto& [tense, section] : simple) {
    const auto& persons = verb[section];
    if (persons.size() < 6) return {};
    for (std::size_t p = 0; p < 6; ++p) {
      if (persons[p].empty()) return {};
      lines[tense].push_back(
          line(tense == "SUBJONCTIF_PRÉSENT" ? subjunctive[p] : subjects[p], persons[p]));
    }
  }
  const auto& imperative = verb["imperative present"];
  if (imperative.size() < 3) return {};
  lines["IMPÉRATIF"] = {"", "", "", "", "", ""};
  const std::size_t at[] = {1, 3, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    if (imperative[i].empty()) return {};
    lines["IMPÉRATIF"][at[i]] = line("(" + subjects[at[i]] + ")", imperative[i]);
  }
  const auto& participle = verb["participle past"];
  if (participle.empty() || participle[0].empty()) return {};
  for (const auto& [tense, section] :
       {std::pair<std::string, std::string>{"PASSÉ_COMPOSÉ", "indicative present"},
        {"PLUS_QUE_PARFAIT", "indicative imperfect"}})
    for (std::size_t p = 0; p < 6; ++p)
      lines[tense].push_back(line(subjects[p], {avoir[section][p][0] + " " + participle[0][0]}));
  std::vector<std::pair<std::string, std::vector<std::string>>> ordered;
  for (const char* tense :
       {"PRÉSENT", "IMPÉRATIF", "PASSÉ_COMPOSÉ", "IMPARFAIT", "PLUS_QUE_PARFAIT", "FUTUR_SIMPLE",
        "CONDITIONNEL", "SUBJONCTIF_PRÉSENT"})
    ordered.emplace_back(tense, lines[tense]);
  return ordered;
}

inline std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace detail

// Writes a bank of `count` verbs to `path`; returns how many it holds (fewer only when verbiste
// is missing or knows too few verbs).
inline std::size_t writeVerbisteBank(const std::filesystem::path& path, std::size_t count) {
  std::vector<std::string> listed = listedVerbs();
  std::vector<std::string> candidates = {"être", "avoir"};
  // A third more than needed, spread over the list, for the verbs lacking a form.
  const std::size_t wanted = count + count / 3 + 10;
  const std::size_t step = std::max<std::size_t>(1, listed.size() / wanted);
  for (std::size_t i = 0; i < listed.size() && candidates.size() < wanted; i += step) {
    const std::string& v = listed[i];
    if (v.find_first_of("' ") == std::string::npos && v != "être" && v != "avoir")
      candidates.push_back(v);
  }
  std::map<std::string, Conjugation> all = conjugateAll(candidates);

  std::vector<std::string> pictures;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(TEMPORA_SOURCE_ASSETS) / "pictures" / "verbs", error))
    pictures.push_back(entry.path().stem().string());
  std::sort(pictures.begin(), pictures.end());
  if (pictures.empty()) return 0;

  std::ostringstream out;
  out << "verbs:\n";
  std::size_t written = 0;
  for (const std::string& name : candidates) {
    if (written == count) break;
    auto found = all.find(name);
    if (found == all.end()) continue;
    auto lines = detail::tenses(found->second, all["avoir"]);
    if (lines.empty()) continue;
    const char* group = name == "être" || name == "avoir"         ? "auxiliares"
                        : name.ends_with("er") && name != "aller" ? "acabaEr"
                                                                  : "resto";
    out << "  - name: " << detail::quoted(name) << "\n    group: " << group
        << "\n    picture: " << pictures[written % pictures.size()]
        << "\n    es: \"x\"\n    tenses:\n";
    for (const auto& [tense, tenseLines] : lines) {
      out << "      " << tense << ": [";
      for (std::size_t p = 0; p < tenseLines.size(); ++p)
        out << (p ? ", " : "") << detail::quoted(tenseLines[p]);
      out << "]\n";
    }
    ++written;
  }
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream(path) << out.str();
  return written;
}

// An assets folder in `dir` for a bank of `count` verbs drafted from verbiste: the bundled
// assets, linked, with the bank at bank/verbs.yaml and the picker's layout written for it by
// the layout tool. Returns the number of verbs, 0 when something could not be made.
inline std::size_t writeVerbisteAssets(const std::filesystem::path& dir, std::size_t count) {
  namespace fs = std::filesystem;
  const fs::path source = TEMPORA_SOURCE_ASSETS;
  std::error_code error;
  fs::create_directories(dir / "screens", error);
  for (const auto& entry : fs::directory_iterator(source, error)) {
    const std::string name = entry.path().filename().string();
    if (name != "screens" && name != "bank") fs::create_symlink(entry.path(), dir / name, error);
  }
  for (const auto& entry : fs::directory_iterator(source / "screens", error))
    if (entry.path().filename() != "VerbTensePicker.yaml")
      fs::create_symlink(entry.path(), dir / "screens" / entry.path().filename(), error);
  const std::size_t verbs = writeVerbisteBank(dir / "bank" / "verbs.yaml", count);
  if (verbs == 0) return 0;
  const std::string command =
      shellWord(TEMPORA_PICKER_LAYOUT) + " " + shellWord((dir / "bank" / "verbs.yaml").string()) +
      " " + shellWord(TEMPORA_PICKER_TEMPLATE) + " " +
      shellWord((dir / "screens" / "VerbTensePicker.yaml").string()) + " >/dev/null";
  return std::system(command.c_str()) == 0 ? verbs : 0;
}

}  // namespace verbiste

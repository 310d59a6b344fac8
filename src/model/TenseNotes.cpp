#include "model/TenseNotes.h"

#include <fstream>
#include <sstream>

#include "model/BankLoadError.h"
#include "model/Nfc.h"
#include "platform/YamlItem.h"

namespace {

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
  throw BankLoadError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

bool TenseNote::concerns(std::string_view infinitive) const {
  if (verbs.empty()) return true;
  // A pronominal verb is conjugated as its verb: "se lever" is a verb in -er.
  for (std::string_view pronoun : {"se ", "s'", "s\u2019"})
    if (infinitive.starts_with(pronoun)) infinitive.remove_prefix(pronoun.size());
  for (const std::string& verb : verbs) {
    const bool ending = verb.size() > 1 && verb[0] == '-';
    if (ending ? infinitive.ends_with(std::string_view(verb).substr(1)) : infinitive == verb)
      return true;
  }
  return false;
}

std::string TenseNotes::of(Tense tense, std::string_view infinitive) const {
  std::string out;
  for (const TenseNote& note : notes) {
    if (note.tense != tense || !note.concerns(infinitive)) continue;
    if (!out.empty()) out += "\n";
    out += note.text;
  }
  return out;
}

TenseNotes parseTenseNotes(std::string_view text, const std::string& file) {
  YamlItem root;
  try {
    root = YamlItem::read(text);
  } catch (const YamlItemError& error) {
    fail(file, error.line, std::string("not valid YAML: ") + error.what);
  }
  if (!root.isMap()) fail(file, root.line, "expected a map with the field 'notes'");
  const YamlItem* list = root.find("notes");
  if (!list) fail(file, root.line, "the file has no 'notes'");
  if (!list->isSequence()) fail(file, list->line, "'notes' must be a list of notes");
  TenseNotes notes;
  for (const YamlItem& item : list->children) {
    if (!item.isMap()) fail(file, item.line, "a note must be a map with tense and es");
    for (std::size_t i = 0; i < item.children.size(); i += 2) {
      const std::string& key = item.children[i].text;
      if (key != "tense" && key != "es" && key != "verbs")
        fail(file, item.children[i].line, "unknown field '" + key + "' in a note");
    }
    const YamlItem* tenseItem = item.find("tense");
    const YamlItem* es = item.find("es");
    if (!tenseItem || !es) fail(file, item.line, "a note needs both 'tense' and 'es'");
    if (!tenseItem->isScalar() || !es->isScalar())
      fail(file, item.line, "'tense' and 'es' must be texts");
    const auto tense = tenseFromName(ToNfc(tenseItem->text));
    if (!tense) fail(file, tenseItem->line, "unknown tense '" + tenseItem->text + "'");
    TenseNote note{*tense, ToNfc(es->text), item.line, {}};
    if (const YamlItem* verbs = item.find("verbs")) {
      if (!verbs->isSequence() || verbs->children.empty())
        fail(file, verbs->line, "'verbs' must be a list of verbs or endings such as \"-er\"");
      for (const YamlItem& verb : verbs->children) {
        if (!verb.isScalar() || verb.text.empty() || verb.text == "-")
          fail(file, verb.line, "'verbs' must be a list of verbs or endings such as \"-er\"");
        note.verbs.push_back(ToNfc(verb.text));
      }
    }
    notes.notes.push_back(std::move(note));
  }
  return notes;
}

TenseNotes loadTenseNotes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BankLoadError(path + ":1: cannot open the file");
  std::ostringstream content;
  content << in.rdbuf();
  return parseTenseNotes(content.str(), path);
}

std::vector<std::string> checkTenseNotes(const TenseNotes& notes, const std::string& file) {
  std::vector<std::string> problems;
  for (const TenseNote& nota : notes.notes) {
    const std::string at = file + ":" + std::to_string(nota.line) + ": ";
    if (nota.text.find_first_not_of(" \t\n") == std::string::npos)
      problems.push_back(at + "the note is empty");
    else if (nota.text.size() > kLongestTenseNote)
      problems.push_back(at + "the note is longer than " + std::to_string(kLongestTenseNote) +
                         " bytes: the viewer shows a line or two");
    if (nota.text.find('<') != std::string::npos)
      problems.push_back(at + "the note holds '<', which the label reads as a tag");
  }
  return problems;
}

int runTenseNotesCheck(const std::string& path, std::ostream& out) {
  TenseNotes notes;
  try {
    notes = loadTenseNotes(path);
  } catch (const BankLoadError& error) {
    out << error.what() << '\n';
    return 2;
  }
  const std::vector<std::string> problems = checkTenseNotes(notes, path);
  for (const std::string& problem : problems) out << problem << '\n';
  out << path << ": " << notes.notes.size() << " notes, "
      << (problems.empty() ? std::string("no problems")
                           : std::to_string(problems.size()) + " problem(s)")
      << '\n';
  return problems.empty() ? 0 : 1;
}

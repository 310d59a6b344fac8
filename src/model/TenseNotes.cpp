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

bool NotaTiempo::concerns(std::string_view infinitive) const {
  if (verbos.empty()) return true;
  // A pronominal verb is conjugated as its verb: "se lever" is a verb in -er.
  for (std::string_view pronoun : {"se ", "s'", "s\u2019"})
    if (infinitive.starts_with(pronoun)) infinitive.remove_prefix(pronoun.size());
  for (const std::string& verb : verbos) {
    const bool ending = verb.size() > 1 && verb[0] == '-';
    if (ending ? infinitive.ends_with(std::string_view(verb).substr(1)) : infinitive == verb)
      return true;
  }
  return false;
}

std::string NotasTiempo::of(FormaVerbal forma, std::string_view infinitive) const {
  std::string out;
  for (const NotaTiempo& nota : notas) {
    if (nota.forma != forma || !nota.concerns(infinitive)) continue;
    if (!out.empty()) out += "\n";
    out += nota.es;
  }
  return out;
}

NotasTiempo parseTenseNotes(std::string_view text, const std::string& file) {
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
  NotasTiempo notes;
  for (const YamlItem& item : list->children) {
    if (!item.isMap()) fail(file, item.line, "a note must be a map with tense and es");
    for (std::size_t i = 0; i < item.children.size(); i += 2) {
      const std::string& key = item.children[i].text;
      if (key != "tense" && key != "es" && key != "verbs")
        fail(file, item.children[i].line, "unknown field '" + key + "' in a note");
    }
    const YamlItem* tense = item.find("tense");
    const YamlItem* es = item.find("es");
    if (!tense || !es) fail(file, item.line, "a note needs both 'tense' and 'es'");
    if (!tense->isScalar() || !es->isScalar())
      fail(file, item.line, "'tense' and 'es' must be texts");
    const auto forma = formaVerbalFromName(ToNfc(tense->text));
    if (!forma) fail(file, tense->line, "unknown tense '" + tense->text + "'");
    NotaTiempo nota{*forma, ToNfc(es->text), item.line, {}};
    if (const YamlItem* verbs = item.find("verbs")) {
      if (!verbs->isSequence() || verbs->children.empty())
        fail(file, verbs->line, "'verbs' must be a list of verbs or endings such as \"-er\"");
      for (const YamlItem& verb : verbs->children) {
        if (!verb.isScalar() || verb.text.empty() || verb.text == "-")
          fail(file, verb.line, "'verbs' must be a list of verbs or endings such as \"-er\"");
        nota.verbos.push_back(ToNfc(verb.text));
      }
    }
    notes.notas.push_back(std::move(nota));
  }
  return notes;
}

NotasTiempo loadTenseNotes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BankLoadError(path + ":1: cannot open the file");
  std::ostringstream content;
  content << in.rdbuf();
  return parseTenseNotes(content.str(), path);
}

std::vector<std::string> checkTenseNotes(const NotasTiempo& notes, const std::string& file) {
  std::vector<std::string> problems;
  for (const NotaTiempo& nota : notes.notas) {
    const std::string at = file + ":" + std::to_string(nota.line) + ": ";
    if (nota.es.find_first_not_of(" \t\n") == std::string::npos)
      problems.push_back(at + "the note is empty");
    else if (nota.es.size() > kLongestTenseNote)
      problems.push_back(at + "the note is longer than " + std::to_string(kLongestTenseNote) +
                         " bytes: the viewer shows a line or two");
    if (nota.es.find('<') != std::string::npos)
      problems.push_back(at + "the note holds '<', which the label reads as a tag");
  }
  return problems;
}

int runTenseNotesCheck(const std::string& path, std::ostream& out) {
  NotasTiempo notes;
  try {
    notes = loadTenseNotes(path);
  } catch (const BankLoadError& error) {
    out << error.what() << '\n';
    return 2;
  }
  const std::vector<std::string> problems = checkTenseNotes(notes, path);
  for (const std::string& problem : problems) out << problem << '\n';
  out << path << ": " << notes.notas.size() << " notes, "
      << (problems.empty() ? std::string("no problems")
                           : std::to_string(problems.size()) + " problem(s)")
      << '\n';
  return problems.empty() ? 0 : 1;
}

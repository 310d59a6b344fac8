// Expands the picker's layout template with the bank's verbs.
//
// The template is ordinary layout YAML with marker lines, each expanded at its own indentation:
//   @box ID X@                         a tick box at X units from the left, ticked part named ID
//   @tense ID LABEL...@                a tense toggle, ticked
//   @group ID OPTION COLOUR ON LABEL@  a group's select-all toggle on the fold bar
//   @header ID OPTION COLOUR ON LABEL@ a group's header toggle over its rows
//   @rows GROUP ON@                    the rows of the group's verbs, in bank order, hidden
// and with inline markers @verbRows@ (every row, in display order), @auxiliares@, @acabaEr@ and
// @resto@ (the rows of one group), and @generated-note@.
//
// usage: picker_layout [BANK] [TEMPLATE] [OUT]

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/BankLoader.h"
#include "model/VerbGroup.h"

namespace {

struct Row {
  std::string id;
  std::string name;
};

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Splits "a b c" into words.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The rest of the words from `first` on, joined by single spaces.
std::string tail(const std::vector<std::string>& w, std::size_t first) {
  std::string out;
  for (std::size_t i = first; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
  return out;
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void line(int indent, const std::string& text) { out_ += std::string(indent, ' ') + text + "\n"; }

  // An empty box with its ticked look over it; the toggle shows ID while ticked.
  void box(int in, const std::string& id, int x) {
    std::string rect = "rect: {anchor: left, pos: [" + std::to_string(x) + ", 0], size: [64, 64]}";
    line(in, "- name: Box");
    line(in, "  " + rect);
    line(in, "  components:");
    line(in, "    - {type: Image, picture: box-off, raycast: false}");
    line(in, "- name: Ticked");
    line(in, "  id: " + id);
    line(in, "  " + rect);
    line(in, "  components:");
    line(in, "    - {type: Image, picture: box-on, raycast: false}");
    line(in, "  children:");
    line(in, "    - name: Check");
    line(in, "      rect: {margins: [8, 8, 8, 8]}");
    line(in, "      components:");
    line(in, "        - {type: Image, picture: check, raycast: false}");
  }

  void label(int in, int left, const std::string& text, int size, bool bold) {
    line(in, "- name: Label");
    line(in, "  rect: {margins: [" + std::to_string(left) + ", 0, 10, 0]}");
    line(in, "  components:");
    line(in, "    - {type: Text, text: " + quoted(text) + ", size: " + std::to_string(size) +
                 (bold ? ", bold: true" : "") + ", wrap: false, minSize: 30}");
  }

  void tense(int in, const std::string& id, const std::string& text) {
    line(in, "- name: " + quoted(text));
    line(in, "  id: " + id);
    line(in, "  components:");
    line(in, "    - {type: Toggle, on: true, graphic: " + id + "On}");
    line(in, "  children:");
    box(in + 4, id + "On", 0);
    label(in + 4, 88, text, 42, false);
  }

  // A group's select-all toggle on its light colour: `handler` with the group's number.
  void groupToggle(int in, const std::vector<std::string>& w, const std::string& handler,
                   bool sized) {
    const std::string& id = w[1];
    std::string text = tail(w, 5);
    line(in, "- name: " + quoted(id));
    line(in, "  id: " + id);
    if (sized) line(in, "  rect: {size: [0, 130]}");
    line(in, "  components:");
    line(in, "    - {type: Image, picture: plain, slice: 30, color: " + quoted(w[3]) + "}");
    line(in, "    - {type: Toggle, on: " + w[4] + ", graphic: " + id +
                 "On, onChange: {handler: " + handler + ", arg: " + w[2] + "}}");
    line(in, "  children:");
    box(in + 4, id + "On", 24);
    label(in + 4, 112, text, 48, true);
  }

  void rows(int in, const std::vector<Row>& rows, const std::string& on) {
    // A group without verbs: its grid's list of children is empty, not missing.
    if (rows.empty()) line(in, "[]");
    for (const Row& r : rows) {
      line(in, "- name: " + quoted(r.name));
      line(in, "  id: " + r.id);
      line(in, "  active: false");
      line(in, "  components:");
      line(in, "    - {type: Toggle, on: " + on + ", graphic: " + r.id + "On}");
      line(in, "  children:");
      box(in + 4, r.id + "On", 20);
      label(in + 4, 104, r.name, 44, false);
    }
  }

 private:
  std::string& out_;
};

std::string ids(const std::vector<Row>& rows) {
  std::string out;
  for (const Row& r : rows) out += (out.empty() ? "" : ", ") + r.id;
  return out;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  std::string bankPath = argc > 1 ? argv[1] : TEMPORA_SOURCE_ASSETS "/bank/verbs.yaml";
  std::string templatePath = argc > 2 ? argv[2] : PICKER_TEMPLATE;
  std::string outPath = argc > 3 ? argv[3] : TEMPORA_SOURCE_ASSETS "/screens/VerbTensePicker.yaml";

  VerbBank bank;
  try {
    bank = loadBank(bankPath);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::ifstream templateFile(templatePath);
  if (!templateFile) {
    std::cerr << "cannot read " << templatePath << "\n";
    return 1;
  }

  // Rows are grouped as the bank groups them and keep bank order inside a group.
  const VerbGroup groups[] = {VerbGroup::Auxiliary, VerbGroup::Er, VerbGroup::Other};
  // Every group is listed, an empty one too, so that its markers are always replaced.
  std::map<std::string, std::vector<Row>> byGroup;
  for (VerbGroup g : groups) byGroup[std::string(verbGroupName(g))];
  std::vector<Row> all;
  for (VerbGroup g : groups)
    for (const Verb& v : bank.verbs)
      if (v.group == g) {
        Row r{"row" + std::to_string(all.size()), v.name};
        byGroup[std::string(verbGroupName(g))].push_back(r);
        all.push_back(r);
      }

  std::string out;
  Writer w(out);
  for (std::string line; std::getline(templateFile, line);) {
    std::size_t indent = line.find_first_not_of(' ');
    bool marker = indent != std::string::npos && line[indent] == '@' && line.back() == '@';
    if (!marker) {
      replaceAll(line, "@generated-note@",
                 "Written by tools/picker_layout from its template and the verb bank: edit those, "
                 "not this file.");
      replaceAll(line, "@verbRows@", ids(all));
      for (auto& [group, rows] : byGroup) {
        // A group without verbs leaves its list with the two select-all toggles only.
        if (rows.empty()) replaceAll(line, ", @" + group + "@", "");
        replaceAll(line, "@" + group + "@", ids(rows));
      }
      out += line + "\n";
      continue;
    }
    auto parts = words(line.substr(indent + 1, line.size() - indent - 2));
    int in = static_cast<int>(indent);
    const std::string& kind = parts.empty() ? std::string() : parts[0];
    if (kind == "box" && parts.size() == 3) {
      w.box(in, parts[1], std::stoi(parts[2]));
    } else if (kind == "tense" && parts.size() >= 3) {
      w.tense(in, parts[1], tail(parts, 2));
    } else if ((kind == "group" || kind == "header") && parts.size() >= 6) {
      w.groupToggle(in, parts, kind == "group" ? "selectAllVerbsFromFoldBar" : "selectAllVerbs",
                    kind == "header");
    } else if (kind == "rows" && parts.size() == 3) {
      w.rows(in, byGroup[parts[1]], parts[2]);
    } else {
      std::cerr << templatePath << ": unknown marker " << line << "\n";
      return 1;
    }
  }

  std::ofstream file(outPath);
  file << out;
  if (!file) {
    std::cerr << "cannot write " << outPath << "\n";
    return 1;
  }
  std::cout << "wrote " << outPath << ": " << all.size() << " verb rows\n";
  return 0;
}

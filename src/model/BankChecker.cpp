#include "model/BankChecker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "model/ViewerLayout.h"
#include "platform/TextCase.h"
#include "platform/YamlFaults.h"

namespace {

constexpr int kWrongChoicesNeeded = 2;

bool isValidUtf8(std::string_view text) {
  return !notUtf8(text);
}

// What is wrong with the shape of a line of 3 bytes or more; "" for a well-formed marked line.
std::string markupProblem(const std::string& line) {
  if (line.find('\0') != std::string::npos)
    return "holds a NUL byte (\\0), which ends the text on screen";
  if (!isValidUtf8(line)) return "is not valid UTF-8";
  if (line.find('*') != std::string::npos) return "holds '*', which cuts the line apart";
  std::size_t separator = line.find("] [");
  if (line.front() != '[' || line.back() != ']' || separator == std::string::npos ||
      line.size() < 5) {
    return "is neither a placeholder (under 3 bytes) nor a marked line \"[subject] [forms]\"";
  }
  std::string_view subject = std::string_view(line).substr(1, separator - 1);
  std::string_view verbPart =
      std::string_view(line).substr(separator + 3, line.size() - separator - 4);
  if (subject.find_first_of("[]") != std::string_view::npos ||
      verbPart.find_first_of("[]") != std::string_view::npos) {
    return "has a bracket inside its subject or its forms";
  }
  if (subject.empty()) return "has an empty subject";
  if (subject.front() == '.' || subject.back() == '.' || subject.find("..") != std::string::npos) {
    return "has a subject with '.' at an end or two in a row, which the screens would drop";
  }
  for (const std::string& form : VerbForms(verbPart)) {
    if (form.empty()) return "has an empty form (a stray '/')";
    if (form.front() == ' ' || form.back() == ' ') {
      return "has a form with a space at an end, which no typed answer would match";
    }
  }
  return {};
}

// The grammatical person a subject stands for, so that "j'", "que je" and "(tu)" can be compared
// with "je" and "tu" of other tenses.
std::string personOf(std::string_view subject) {
  std::string person = toLowerCase(subject);
  if (person.rfind("que ", 0) == 0) {
    person.erase(0, 4);
  } else if (person.rfind("qu'", 0) == 0) {
    person.erase(0, 3);
  }
  if (person.size() >= 2 && person.front() == '(' && person.back() == ')') {
    person = person.substr(1, person.size() - 2);
  }
  if (person == "j'") person = "je";
  return person;
}

std::set<std::string> pictureStems(const std::string& picturesDir) {
  std::set<std::string> stems;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(picturesDir, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) stems.insert(it->path().stem().string());
  }
  return stems;
}

class VerbChecker {
 public:
  VerbChecker(const Verb& verb, const VerbLocation* where, std::vector<BankBreach>& out)
      : verbo_(verb), where_(where), out_(out) {}

  void run() {
    if (verbo_.meaning.find_first_not_of(" \t") == std::string::npos)
      report(std::nullopt, -1, "has an empty 'es': its meaning in Spanish is shown with its name");
    const auto& tenses = verbo_.tenses();
    if (tenses.empty()) {
      report(std::nullopt, -1, "has no tenses: it shows an empty viewer and is never asked");
      return;
    }
    findRepeatedTenses();
    std::size_t longest = 0;
    for (const std::size_t t : checked_) longest = std::max(longest, tenses[t].lines.size());
    // Each line is split once; every later rule reads the parts from here.
    parts_.resize(tenses.size());
    for (const std::size_t t : checked_) {
      const auto& lines = tenses[t].lines;
      parts_[t].resize(lines.size());
      for (std::size_t k = 0; k < lines.size(); ++k)
        if (!IsPlaceholderLine(lines[k]) && markupProblem(lines[k]).empty())
          parts_[t][k] = SplitConjugationLine(lines[k]);
    }
    for (const std::size_t t : checked_) {
      const TenseTable& c = tenses[t];
      if (c.lines.size() < longest) {
        report(t, -1,
               "has " + std::to_string(c.lines.size()) + " lines where another tense has " +
                   std::to_string(longest));
      }
      if (c.lines.size() > static_cast<std::size_t>(kViewerRowsPerCell)) {
        report(t, -1,
               "has " + std::to_string(c.lines.size()) + " lines; the viewer shows at most " +
                   std::to_string(kViewerRowsPerCell));
      }
      for (std::size_t k = 0; k < c.lines.size(); ++k) checkLine(t, k);
    }
  }

 private:
  // A tense given more than once is reported once, at its second place; only its first place
  // is checked further (it is the one the screens find), so ten thousand copies cost as little
  // as two.
  void findRepeatedTenses() {
    const auto& tenses = verbo_.tenses();
    struct Seen {
      std::size_t count = 0;
      std::size_t second = 0;
    };
    std::map<Tense, Seen> seen;
    for (std::size_t t = 0; t < tenses.size(); ++t) {
      Seen& s = seen[tenses[t].tense];
      if (s.count == 0) checked_.push_back(t);
      if (s.count == 1) s.second = t;
      ++s.count;
    }
    std::vector<std::pair<std::size_t, std::size_t>> repeats;  // (second place, count)
    for (const auto& [tense, s] : seen)
      if (s.count > 1) repeats.emplace_back(s.second, s.count);
    std::sort(repeats.begin(), repeats.end());
    for (const auto& [second, count] : repeats)
      report(second, -1,
             count == 2 ? std::string("this tense is given twice")
                        : "this tense is given " + std::to_string(count) + " times");
  }

  // The parts of the line at (t, k) when it is a well-formed marked line.
  const std::optional<LineParts>& marked(std::size_t t, std::size_t k) const {
    static const std::optional<LineParts> kNone;
    if (t >= parts_.size() || k >= parts_[t].size()) return kNone;
    return parts_[t][k];
  }

  void checkLine(std::size_t t, std::size_t k) {
    const TenseTable& c = verbo_.tenses()[t];
    const std::string& line = c.lines[k];
    if (IsPlaceholderLine(line)) {
      if (line.find('\0') != std::string::npos)
        report(t, static_cast<int>(k), "holds a NUL byte (\\0), which ends the text on screen");
      return;
    }
    const std::optional<LineParts>& parts = marked(t, k);
    if (!parts) {
      report(t, static_cast<int>(k), markupProblem(line));
      return;
    }
    if (c.tense == Tense::IMPÉRATIF) checkImperative(t, k, *parts);
    checkSamePerson(t, k, *parts);
    checkWrongChoices(t, k, *parts);
  }

  void checkImperative(std::size_t t, std::size_t k, const LineParts& parts) {
    if (parts.subject != "(tu)" && parts.subject != "(nous)" && parts.subject != "(vous)") {
      report(t, static_cast<int>(k), "an imperative subject must be (tu), (nous) or (vous)");
      return;
    }
    for (std::size_t j = 0; j < k; ++j) {
      const auto& earlier = marked(t, j);
      if (earlier && earlier->subject == parts.subject) {
        report(t, static_cast<int>(k), "the imperative gives " + parts.subject + " twice");
        return;
      }
    }
  }

  // Compared with the first tense that has a marked line at this position.
  void checkSamePerson(std::size_t t, std::size_t k, const LineParts& parts) {
    for (const std::size_t u : checked_) {
      if (u >= t) return;
      const auto& first = marked(u, k);
      if (!first) continue;
      if (personOf(first->subject) != personOf(parts.subject)) {
        report(t, static_cast<int>(k),
               "is not the person of the same line in " +
                   std::string(tenseName(verbo_.tenses()[u].tense)) + " (" + first->subject +
                   "); every tense must list the persons in the same order");
      }
      return;
    }
  }

  void checkWrongChoices(std::size_t t, std::size_t k, const LineParts& parts) {
    const std::string shown = DisplayForm(parts.verbPart);
    int found = 0;
    for (const std::size_t u : checked_) {
      if (u == t) continue;
      const auto& other = marked(u, k);
      // A form that reads like the right answer would show two right options.
      if (other && other->verbPart != parts.verbPart && DisplayForm(other->verbPart) != shown)
        ++found;
    }
    if (found < kWrongChoicesNeeded) {
      report(t, static_cast<int>(k),
             "has " + std::to_string(found) +
                 " wrong choice(s) for the mountain stage: at least 2 other tenses must give this "
                 "person a form that reads differently");
    }
  }

  void report(std::optional<std::size_t> t, int k, const std::string& problem) {
    BankBreach breach;
    breach.verb = verbo_.name;
    if (t) breach.tense = verbo_.tenses()[*t].tense;
    breach.position = k;
    if (t && k >= 0) breach.line = verbo_.tenses()[*t].lines[static_cast<std::size_t>(k)];
    breach.fileLine = t ? fileLine(*t, k) : (where_ ? where_->line : 0);
    breach.problem = problem;
    out_.push_back(std::move(breach));
  }

  int fileLine(std::size_t t, int k) const {
    if (!where_ || t >= where_->tenses.size()) return where_ ? where_->line : 0;
    const TenseLocation& tense = where_->tenses[t];
    if (k < 0 || static_cast<std::size_t>(k) >= tense.lines.size()) return tense.line;
    return tense.lines[static_cast<std::size_t>(k)];
  }

  const Verb& verbo_;
  const VerbLocation* where_;
  std::vector<BankBreach>& out_;
  // The first place of each tense, in bank order.
  std::vector<std::size_t> checked_;
  std::vector<std::vector<std::optional<LineParts>>> parts_;
};

}  // namespace

std::vector<BankBreach> checkBank(const VerbBank& bank, const BankLocations& where,
                                  const std::string& picturesDir) {
  std::vector<BankBreach> breaches;
  if (bank.verbs.empty()) {
    BankBreach none;
    none.wholeBank = true;
    none.fileLine = 1;
    none.problem = "the bank has no verbs: every list is empty and no test can be set";
    breaches.push_back(std::move(none));
    return breaches;
  }
  std::set<std::string> stems;
  if (!picturesDir.empty()) stems = pictureStems(picturesDir);
  // Each lower-cased name with the verb that first had it: one look-up per verb.
  std::unordered_map<std::string, std::size_t> firstWithName;
  firstWithName.reserve(bank.verbs.size());
  for (std::size_t i = 0; i < bank.verbs.size(); ++i) {
    const Verb& verb = bank.verbs[i];
    const VerbLocation* verbWhere = i < where.verbs.size() ? &where.verbs[i] : nullptr;
    auto verbBreach = [&](const std::string& problem) {
      breaches.push_back(
          BankBreach{verb.name, std::nullopt, -1, {}, verbWhere ? verbWhere->line : 0, problem});
    };
    if (verb.name.empty()) verbBreach("has no name");
    if (verb.name.find('\0') != std::string::npos)
      verbBreach("its name holds a NUL byte (\\0), which ends the text on screen");
    else if (!isValidUtf8(verb.name))
      verbBreach("its name is not valid UTF-8");
    if (!verb.name.empty()) {
      const auto [first, isNew] = firstWithName.emplace(toLowerCase(verb.name), i);
      if (!isNew) {
        verbBreach("has the same name as verb '" + bank.verbs[first->second].name +
                   "' once lower-cased; look-ups by name could not tell them apart");
      }
    }
    if (!picturesDir.empty()) {
      if (verb.picture.empty()) {
        verbBreach("has no picture");
      } else if (!stems.count(verb.picture.name)) {
        verbBreach("its picture '" + verb.picture.name + "' is not under " + picturesDir);
      }
    }
    VerbChecker(verb, verbWhere, breaches).run();
  }
  return breaches;
}

int runBankCheck(const std::string& bankPath, const std::string& assetsDir, std::ostream& out) {
  BankLocations where;
  VerbBank bank;
  try {
    bank = loadBank(bankPath, &where);
  } catch (const BankLoadError& error) {
    out << error.what() << '\n';
    return 2;
  }
  std::vector<BankBreach> breaches =
      checkBank(bank, where, assetsDir.empty() ? std::string() : assetsDir + "/pictures");
  for (const BankBreach& breach : breaches) out << breach.describe(bankPath) << '\n';
  // Not a breach: the bank is read composed and works; the author may want the file so too.
  if (where.decomposedTexts > 0)
    out << bankPath << ":" << where.firstDecomposedLine << ": warning: " << where.decomposedTexts
        << " text(s) not in composed Unicode (NFC); they are read composed\n";
  if (breaches.empty()) {
    out << bankPath << ": " << bank.verbs.size() << " verbs, no problems\n";
    return 0;
  }
  out << bankPath << ": " << breaches.size() << " problem(s)\n";
  return 1;
}

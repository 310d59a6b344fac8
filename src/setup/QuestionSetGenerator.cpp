#include "setup/QuestionSetGenerator.h"

#include <array>
#include <unordered_map>

#include "model/ConjugationLine.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/TextCase.h"
#include "platform/Toggle.h"

namespace {

// The keys of the tense names, indexed by value: "présent" ... "subjonctif_présent".
const std::array<std::string, kTenseCount>& tenseKeys() {
  static const std::array<std::string, kTenseCount> keys = [] {
    std::array<std::string, kTenseCount> k;
    for (int i = 0; i < kTenseCount; ++i)
      k[static_cast<std::size_t>(i)] = toLowerCase(tenseName(static_cast<Tense>(i)));
    return k;
  }();
  return keys;
}

const std::string* tenseKeyOf(Tense tense) {
  auto value = static_cast<int>(tense);
  if (value < 0 || value >= kTenseCount) return nullptr;
  return &tenseKeys()[static_cast<std::size_t>(value)];
}

// The verb toggle of a row, with its label, if the row has both.
const Toggle* verbToggleOf(const Object* row, const Text** label) {
  if (!row) return nullptr;
  const Toggle* toggle = row->findInTree<Toggle>();
  if (!toggle) return nullptr;
  *label = toggle->object().findInTree<Text>();
  return *label ? toggle : nullptr;
}

}  // namespace

std::string verbKey(std::string_view text) {
  return toLowerCase(text);
}

std::string tenseToggleKey(std::string_view label) {
  std::string key = toLowerCase(label);
  for (char& c : key)
    if (c == '-' || c == ' ') c = '_';
  return key;
}

void appendQuestionSet(const std::vector<Object*>& rows, const std::vector<Toggle*>& tenses,
                       const VerbBank& bank, std::vector<Question>& out) {
  // The ticks and keys cannot change while the list is built, so each is read once: the
  // tense toggles in their order (unticked or unlabelled ones take no part), the bank's keys.
  std::vector<std::string> ticked;
  for (const Toggle* toggle : tenses) {
    if (!toggle || !toggle->isOn()) continue;
    if (const Text* label = toggle->object().findInTree<Text>())
      ticked.push_back(tenseToggleKey(label->text()));
  }
  if (ticked.empty()) return;
  // The bank's verbs by key, each key's verbs in bank order: a row finds its verbs at once
  // instead of comparing its key with every verb's (a million comparisons at 1,000 verbs).
  std::unordered_map<std::string, std::vector<std::size_t>> verbsByKey;
  verbsByKey.reserve(bank.verbs.size());
  for (std::size_t v = 0; v < bank.verbs.size(); ++v)
    verbsByKey[verbKey(bank.verbs[v].name)].push_back(v);

  for (const Object* row : rows) {
    const Text* label = nullptr;
    const Toggle* toggle = verbToggleOf(row, &label);
    if (!toggle || !toggle->isOn()) continue;
    auto found = verbsByKey.find(verbKey(label->text()));
    if (found == verbsByKey.end()) continue;
    for (std::size_t v : found->second) {
      const Verb& verb = bank.verbs[v];
      for (const std::string& tenseKey : ticked) {
        for (const TenseTable& c : verb.tenses()) {
          const std::string* key = tenseKeyOf(c.tense);
          if (!key || *key != tenseKey) continue;
          for (const std::string& line : c.lines)
            if (!IsPlaceholderLine(line)) out.push_back({c.tense, verb.name, line});
        }
      }
    }
  }
}

// Every line of every pronominal verb of the bundled bank, rebuilt here from verbiste's forms of
// its base verb (verbiste has no pronominal entries) and compared exactly: the reflexive
// pronoun in the verb part, elided before a vowel or a mute h and before "en"; être in the
// compound tenses with the participle agreeing with the subject; the imperative with the
// pronoun after a hyphen (lève-toi, levons-nous, va-t'en, allons-nous-en); the subject whole.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "support/Verbiste.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

const std::vector<std::string> kSubjects = {"je", "tu", "il/elle/on", "nous", "vous", "ils/elles"};
const std::vector<std::string> kSubjunctiveSubjects = {"que je",   "que tu",   "qu'il/elle/on",
                                                       "que nous", "que vous", "qu'ils/elles"};
const std::vector<std::string> kReflexive = {"me", "te", "se", "nous", "vous", "se"};

// The pronominal verbs a learner meets first; the bank must hold every one.
const std::vector<std::string> kFirstPronominals = {
    "se lever",   "s'appeler",    "se souvenir", "s'asseoir",   "se promener",
    "se coucher", "se réveiller", "s'habiller",  "se dépêcher", "s'amuser",
    "se sentir",  "se taire",     "se tromper",  "s'en aller"};

bool startsWithVowelSound(const std::string& word) {
  // Every h of these verbs is mute (s'habiller); none begins with an aspirated h.
  for (const char* start : {"a", "e", "i", "o", "u", "y", "h", "â", "à", "é", "è", "ê", "î", "ô"})
    if (word.rfind(start, 0) == 0) return true;
  return false;
}

// "me" + "lève" -> "me lève"; "me" + "habille" -> "m'habille"; with en: "m'en vais".
std::string withPronoun(std::size_t person, const std::string& form, bool withEn) {
  std::string pronoun = kReflexive[person];
  std::string rest = withEn ? "en " + form : form;
  bool elides = pronoun.back() == 'e' && pronoun.size() == 2 && startsWithVowelSound(rest);
  return elides ? pronoun.substr(0, 1) + "'" + rest : pronoun + " " + rest;
}

std::string joined(const std::vector<std::string>& forms) {
  std::string out;
  for (const std::string& f : forms) out += (out.empty() ? "" : "/") + f;
  return out;
}

class PronominalVerbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bank_ = loadBank(kBankPath);
    std::vector<std::string> names = {"être"};
    for (const Verb& v : bank_.verbs) {
      verbiste::Pronominal p = verbiste::pronominalOf(v.name);
      if (p.pronominal) {
        names.push_back(p.base);
        pronominals_.push_back(&v);
      }
    }
    verbiste_ = verbiste::conjugateAll(names);
    ASSERT_TRUE(verbiste_.count("être")) << "french-conjugator (Debian package verbiste) is needed";
  }

  const std::vector<std::string>& forms(const std::string& verb, const std::string& section,
                                        std::size_t line) {
    static const std::vector<std::string> kNone;
    const auto& lines = verbiste_[verb][section];
    return line < lines.size() ? lines[line] : kNone;
  }

  // The six lines a pronominal verb's tense must hold.
  std::vector<std::string> expectedLines(const verbiste::Pronominal& p, Tense tense) {
    std::vector<std::string> lines(6);
    if (tense == Tense::IMPÉRATIF) {
      const std::vector<std::pair<std::size_t, std::string>> persons = {
          {1, "toi"}, {3, "nous"}, {4, "vous"}};
      for (std::size_t i = 0; i < persons.size(); ++i) {
        auto [person, pronoun] = persons[i];
        std::vector<std::string> out;
        for (const std::string& f : forms(p.base, "imperative present", i)) {
          out.push_back(!p.withEn     ? f + "-" + pronoun
                        : person == 1 ? f + "-t'en"
                                      : f + "-" + pronoun + "-en");
        }
        if (!out.empty()) lines[person] = "[(" + kSubjects[person] + ")] [" + joined(out) + "]";
      }
      return lines;
    }
    bool compound = tense == Tense::PASSÉ_COMPOSÉ || tense == Tense::PLUS_QUE_PARFAIT;
    const std::map<Tense, std::string> sections = {
        {Tense::PRÉSENT, "indicative present"},
        {Tense::PASSÉ_COMPOSÉ, "indicative present"},
        {Tense::IMPARFAIT, "indicative imperfect"},
        {Tense::PLUS_QUE_PARFAIT, "indicative imperfect"},
        {Tense::FUTUR_SIMPLE, "indicative future"},
        {Tense::CONDITIONNEL, "conditional present"},
        {Tense::SUBJONCTIF_PRÉSENT, "subjunctive present"}};
    const std::string& section = sections.at(tense);
    for (std::size_t person = 0; person < 6; ++person) {
      std::vector<std::string> verbForms;
      if (compound) {
        // Participles as verbiste lists them: masculine singular, masculine plural, feminine
        // singular, feminine plural; the subject is singular for je, tu, il.
        bool plural = person >= 3;
        const std::string& etre = forms("être", section, person).at(0);
        for (std::size_t agreement : {plural ? 1u : 0u, plural ? 3u : 2u})
          verbForms.push_back(withPronoun(
              person, etre + " " + forms(p.base, "participle past", agreement).at(0), p.withEn));
      } else {
        for (const std::string& f : forms(p.base, section, person))
          verbForms.push_back(withPronoun(person, f, p.withEn));
      }
      const std::string& subject =
          tense == Tense::SUBJONCTIF_PRÉSENT ? kSubjunctiveSubjects[person] : kSubjects[person];
      lines[person] = "[" + subject + "] [" + joined(verbForms) + "]";
    }
    return lines;
  }

  VerbBank bank_;
  std::vector<const Verb*> pronominals_;
  std::map<std::string, verbiste::Conjugation> verbiste_;
};

TEST_F(PronominalVerbTest, TheBankHoldsThePronominalVerbsALearnerMeetsFirst) {
  std::set<std::string> names;
  for (const Verb* v : pronominals_) names.insert(v->name);
  for (const std::string& name : kFirstPronominals) EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(PronominalVerbTest, EveryLineIsBuiltFromTheBaseVerbsForms) {
  ASSERT_FALSE(pronominals_.empty());
  for (const Verb* v : pronominals_) {
    verbiste::Pronominal p = verbiste::pronominalOf(v->name);
    ASSERT_TRUE(verbiste_.count(p.base)) << v->name << ": verbiste does not know " << p.base;
    ASSERT_EQ(v->tenses().size(), static_cast<std::size_t>(kTenseCount)) << v->name;
    for (const TenseTable& tense : v->tenses()) {
      std::vector<std::string> expected = expectedLines(p, tense.tense);
      EXPECT_EQ(tense.lines, expected) << v->name << ", " << tenseName(tense.tense);
    }
  }
}

}  // namespace

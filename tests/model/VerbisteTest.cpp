// Every form of the bundled bank, held against verbiste's conjugations (french-conjugator).
// Simple tenses must give exactly verbiste's forms for the person; compound tenses the right
// auxiliary form followed by verbiste's past participle, agreeing in the second form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "support/Verbiste.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

// Where the bank deliberately departs from verbiste: a real alternative spelling it does not
// list. Each entry names the verb, the tense, the 0-based person, the form and the reason.
struct Excuse {
  std::string verb;
  Tense tense;
  int person;
  std::string form;
  std::string reason;
};
const std::vector<Excuse> kExcuses = {
    // None today: every form of the bank is verbiste's. Add an entry only with its reason.
};

using verbiste::Conjugation;

// The bank's verbs that build their compound tenses with être (the others take avoir). Those
// that also take avoir with an object (passer, monter, rentrer, retourner, descendre, sortir)
// are taught in their everyday use without one.
const std::set<std::string> kWithEtre = {"aller",     "venir",    "partir", "sortir",  "arriver",
                                         "entrer",    "rester",   "tomber", "passer",  "devenir",
                                         "revenir",   "mourir",   "monter", "rentrer", "naître",
                                         "descendre", "retourner"};

const std::map<Tense, std::string> kSimpleSections = {
    {Tense::PRÉSENT, "indicative present"},
    {Tense::IMPARFAIT, "indicative imperfect"},
    {Tense::FUTUR_SIMPLE, "indicative future"},
    {Tense::CONDITIONNEL, "conditional present"},
    {Tense::SUBJONCTIF_PRÉSENT, "subjunctive present"},
};

bool excused(const std::string& verb, Tense tense, int person, const std::string& form) {
  for (const Excuse& e : kExcuses) {
    if (e.verb == verb && e.tense == tense && e.person == person && e.form == form) return true;
  }
  return false;
}

std::string describe(const std::string& verb, Tense tense, std::size_t person,
                     const std::string& line) {
  return verb + ", " + std::string(tenseName(tense)) + ", person " + std::to_string(person + 1) +
         ": \"" + line + "\"";
}

class VerbisteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bank_ = loadBank(kBankPath);
    std::vector<std::string> names;
    for (const Verb& v : bank_.verbs) names.push_back(v.name);
    names.push_back("avoir");
    names.push_back("être");
    verbiste_ = verbiste::conjugateAll(names);
    ASSERT_TRUE(verbiste_.count("avoir") && verbiste_.count("être"))
        << "french-conjugator (Debian package verbiste) must be installed";
  }

  const std::vector<std::string>& forms(const std::string& verb, const std::string& section,
                                        std::size_t person) {
    static const std::vector<std::string> kNone;
    const auto& lines = verbiste_[verb][section];
    return person < lines.size() ? lines[person] : kNone;
  }

  // The bank's forms must be verbiste's, no more and no fewer, apart from excused spellings.
  void expectSameForms(const std::string& verb, Tense tense, std::size_t person,
                       const std::string& line, const std::vector<std::string>& expected) {
    std::vector<std::string> ours = VerbForms(SplitConjugationLine(line).verbPart);
    for (const std::string& form : ours) {
      bool known = std::find(expected.begin(), expected.end(), form) != expected.end();
      EXPECT_TRUE(known || excused(verb, tense, static_cast<int>(person), form))
          << describe(verb, tense, person, line) << ": verbiste does not give '" << form << "'";
    }
    for (const std::string& form : expected) {
      bool listed = std::find(ours.begin(), ours.end(), form) != ours.end();
      EXPECT_TRUE(listed) << describe(verb, tense, person, line) << ": verbiste also accepts '"
                          << form << "'";
    }
  }

  void checkSimple(const Verb& verb, const TenseTable& tense, const std::string& section) {
    for (std::size_t p = 0; p < tense.lines.size(); ++p) {
      expectSameForms(verb.name, tense.tense, p, tense.lines[p], forms(verb.name, section, p));
    }
  }

  // Persons 2, 4 and 5 (tu, nous, vous) are verbiste's three imperative lines; the others, and
  // all of them for a verb without imperative, are placeholders.
  void checkImperative(const Verb& verb, const TenseTable& tense) {
    const std::map<std::size_t, std::size_t> kVerbisteLine = {{1, 0}, {3, 1}, {4, 2}};
    for (std::size_t p = 0; p < tense.lines.size(); ++p) {
      const std::string& line = tense.lines[p];
      auto it = kVerbisteLine.find(p);
      const std::vector<std::string> expected =
          it == kVerbisteLine.end() ? std::vector<std::string>{}
                                    : forms(verb.name, "imperative present", it->second);
      if (expected.empty()) {
        EXPECT_LT(line.size(), 3u) << describe(verb.name, tense.tense, p, line)
                                   << ": verbiste has no imperative for this person";
      } else {
        expectSameForms(verb.name, tense.tense, p, line, expected);
      }
    }
  }

  void checkCompound(const Verb& verb, const TenseTable& tense, const std::string& auxSection) {
    bool withEtre = kWithEtre.count(verb.name) > 0;
    const std::string auxiliary = withEtre ? "être" : "avoir";
    const auto& participle = verbiste_[verb.name]["participle past"];
    ASSERT_GE(participle.size(), 1u) << verb.name << ": verbiste gives no past participle";
    auto participleAt = [&](std::size_t i) {
      return i < participle.size() && !participle[i].empty() ? participle[i][0] : std::string();
    };
    for (std::size_t p = 0; p < tense.lines.size(); ++p) {
      const std::vector<std::string>& aux = forms(auxiliary, auxSection, p);
      ASSERT_EQ(aux.size(), 1u) << auxiliary << " " << auxSection;
      std::vector<std::string> expected;
      if (withEtre) {
        bool plural = p >= 3;  // nous, vous, ils/elles
        // verbiste lists the participle as masculine singular, masculine plural, feminine
        // singular, feminine plural.
        expected = {aux[0] + " " + participleAt(plural ? 1 : 0),
                    aux[0] + " " + participleAt(plural ? 3 : 2)};
      } else {
        expected = {aux[0] + " " + participleAt(0)};
      }
      std::vector<std::string> ours = VerbForms(SplitConjugationLine(tense.lines[p]).verbPart);
      EXPECT_EQ(ours, expected) << describe(verb.name, tense.tense, p, tense.lines[p]);
    }
  }

  VerbBank bank_;
  std::map<std::string, Conjugation> verbiste_;
};

// Pronominal verbs are not in verbiste: PronominalVerbTest derives theirs from the base verb.
TEST_F(VerbisteTest, EveryFormOfTheBankIsVerbistes) {
  for (const Verb& verb : bank_.verbs) {
    if (verbiste::pronominalOf(verb.name).pronominal) continue;
    ASSERT_TRUE(verbiste_.count(verb.name)) << "verbiste does not know " << verb.name;
    for (const TenseTable& tense : verb.tenses()) {
      switch (tense.tense) {
        case Tense::IMPÉRATIF:
          checkImperative(verb, tense);
          break;
        case Tense::PASSÉ_COMPOSÉ:
          checkCompound(verb, tense, "indicative present");
          break;
        case Tense::PLUS_QUE_PARFAIT:
          checkCompound(verb, tense, "indicative imperfect");
          break;
        default:
          checkSimple(verb, tense, kSimpleSections.at(tense.tense));
      }
    }
  }
}

TEST_F(VerbisteTest, EveryExcuseStillMatchesAForm) {
  // An excuse that no longer matches the bank hides nothing and must go.
  for (const Excuse& e : kExcuses) {
    bool found = false;
    for (const Verb& verb : bank_.verbs) {
      if (verb.name != e.verb) continue;
      for (const TenseTable& tense : verb.tenses()) {
        if (tense.tense != e.tense || e.person >= static_cast<int>(tense.lines.size())) continue;
        auto ours = VerbForms(SplitConjugationLine(tense.lines[e.person]).verbPart);
        found = found || std::find(ours.begin(), ours.end(), e.form) != ours.end();
      }
    }
    EXPECT_TRUE(found) << e.verb << " " << e.form << " (" << e.reason << ")";
  }
}

}  // namespace

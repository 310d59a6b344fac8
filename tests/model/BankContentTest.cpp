// The bundled bank: clean under the content checker, and written the way every screen expects
// (groups, the eight tenses in one order, six persons, subjects, elision, agreement, pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "model/BankChecker.h"
#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "platform/TextCase.h"
#include "platform/Utf8.h"

namespace {

const std::string kAssets = TEMPORA_SOURCE_ASSETS;
const std::string kBankPath = kAssets + "/bank/verbs.yaml";

const std::vector<std::string> kSubjects = {"je", "tu", "il/elle/on", "nous", "vous", "ils/elles"};
const std::vector<std::string> kSubjunctiveSubjects = {"que je",   "que tu",   "qu'il/elle/on",
                                                       "que nous", "que vous", "qu'ils/elles"};

class BankContentTest : public ::testing::Test {
 protected:
  void SetUp() override { bank_ = loadBank(kBankPath); }

  const Verb* find(const std::string& name) const {
    for (const Verb& v : bank_.verbs) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }

  VerbBank bank_;
};

TEST_F(BankContentTest, PassesTheContentChecker) {
  std::ostringstream out;
  EXPECT_EQ(runBankCheck(kBankPath, kAssets, out), 0) << out.str();
  EXPECT_NE(out.str().find("no problems"), std::string::npos) << out.str();
}

TEST_F(BankContentTest, HoldsTheVerbsALearnerMeetsFirstInTheirGroups) {
  std::map<VerbGroup, int> perGroup;
  for (const Verb& v : bank_.verbs) ++perGroup[v.group];
  EXPECT_GE(bank_.verbs.size(), 46u);
  EXPECT_EQ(perGroup[VerbGroup::Auxiliary], 2);
  EXPECT_GE(perGroup[VerbGroup::Er], 22);
  EXPECT_GE(perGroup[VerbGroup::Other], 22);
  const std::map<VerbGroup, std::vector<std::string>> required = {
      {VerbGroup::Auxiliary, {"être", "avoir"}},
      {VerbGroup::Er,
       {"parler", "aimer", "manger", "commencer", "acheter", "appeler", "préférer", "payer",
        "essayer", "envoyer"}},
      {VerbGroup::Other,
       {"aller", "venir",  "faire",  "prendre",   "pouvoir", "vouloir",  "devoir", "savoir",
        "voir",  "dire",   "mettre", "partir",    "sortir",  "dormir",   "finir",  "choisir",
        "lire",  "écrire", "boire",  "connaître", "croire",  "recevoir", "vivre",  "ouvrir"}},
  };
  for (const auto& [group, names] : required) {
    for (const std::string& name : names) {
      const Verb* v = find(name);
      ASSERT_NE(v, nullptr) << name;
      EXPECT_EQ(v->group, group) << name;
    }
  }
  for (const Verb& v : bank_.verbs) {
    if (v.group == VerbGroup::Er) {
      EXPECT_TRUE(v.name.ends_with("er")) << v.name;
    }
  }
}

// The most frequent verbs, the everyday verbs built with être and the false friends of a
// Spanish speaker (entendre is not entender, quitter is not quitar, ...).
TEST_F(BankContentTest, HoldsTheFrequentVerbsTheEtreVerbsAndTheFalseFriends) {
  EXPECT_GE(bank_.verbs.size(), 160u);
  const std::vector<std::string> frequent = {
      "trouver",   "passer",     "demander",  "tenir",     "sembler",  "laisser",    "entendre",
      "répondre",  "rendre",     "paraître",  "sentir",    "chercher", "comprendre", "porter",
      "devenir",   "revenir",    "reprendre", "suivre",    "montrer",  "perdre",     "mourir",
      "servir",    "changer",    "apprendre", "permettre", "tourner",  "monter",     "oublier",
      "lever",     "arrêter",    "retrouver", "continuer", "garder",   "courir",     "marcher",
      "jeter",     "tirer",      "vendre",    "quitter",   "rentrer",  "retourner",  "descendre",
      "expliquer", "aider",      "plaire",    "rire",      "conduire", "offrir",     "naître",
      "valoir",    "rencontrer", "espérer",   "réussir"};
  const std::vector<std::string> falseFriends = {"entendre", "quitter",  "demander", "tirer",
                                                 "jeter",    "rendre",   "salir",    "embrasser",
                                                 "rester",   "attendre", "tomber",   "regarder"};
  for (const auto* names : {&frequent, &falseFriends})
    for (const std::string& name : *names) EXPECT_NE(find(name), nullptr) << name;
  // Everyday verbs whose compound tenses take être: "je suis …", feminine as second form.
  const std::vector<std::pair<std::string, std::string>> withEtre = {
      {"aller", "allé"},         {"venir", "venu"},        {"partir", "parti"},
      {"sortir", "sorti"},       {"arriver", "arrivé"},    {"entrer", "entré"},
      {"rester", "resté"},       {"tomber", "tombé"},      {"passer", "passé"},
      {"devenir", "devenu"},     {"revenir", "revenu"},    {"mourir", "mort"},
      {"monter", "monté"},       {"rentrer", "rentré"},    {"naître", "né"},
      {"descendre", "descendu"}, {"retourner", "retourné"}};
  for (const auto& [name, participle] : withEtre) {
    const Verb* v = find(name);
    ASSERT_NE(v, nullptr) << name;
    EXPECT_EQ(v->tenses()[2].lines[0], "[je] [suis " + participle + "/suis " + participle + "e]")
        << name;
  }
}

// Pronominal verbs carry their pronoun in the verb part, elided before a vowel, a mute h or
// "en"; être and agreement in the compound tenses; the imperative's pronoun after a hyphen.
TEST_F(BankContentTest, WritesPronominalVerbsWithThePronounInTheVerbPart) {
  struct Case {
    std::string verb;
    int tense;
    int person;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"se lever", 0, 0, "[je] [me lève]"},
      {"se lever", 1, 1, "[(tu)] [lève-toi]"},
      {"se lever", 1, 3, "[(nous)] [levons-nous]"},
      {"se lever", 2, 0, "[je] [me suis levé/me suis levée]"},
      {"se lever", 2, 1, "[tu] [t'es levé/t'es levée]"},
      {"se lever", 4, 3, "[nous] [nous étions levés/nous étions levées]"},
      {"se lever", 7, 0, "[que je] [me lève]"},
      {"s'habiller", 0, 0, "[je] [m'habille]"},
      {"s'habiller", 7, 2, "[qu'il/elle/on] [s'habille]"},
      {"s'appeler", 0, 0, "[je] [m'appelle]"},
      {"s'asseoir", 1, 1, "[(tu)] [assieds-toi/assois-toi]"},
      {"se taire", 2, 5, "[ils/elles] [se sont tus/se sont tues]"},
      {"s'en aller", 0, 0, "[je] [m'en vais]"},
      {"s'en aller", 0, 3, "[nous] [nous en allons]"},
      {"s'en aller", 1, 1, "[(tu)] [va-t'en]"},
      {"s'en aller", 1, 4, "[(vous)] [allez-vous-en]"},
      {"s'en aller", 2, 0, "[je] [m'en suis allé/m'en suis allée]"},
  };
  for (const Case& c : cases) {
    const Verb* v = find(c.verb);
    ASSERT_NE(v, nullptr) << c.verb;
    EXPECT_EQ(v->tenses()[c.tense].lines[c.person], c.line) << c.verb;
  }
}

TEST_F(BankContentTest, GivesEveryVerbTheEightTensesInOneOrderWithSixPersons) {
  for (const Verb& v : bank_.verbs) {
    ASSERT_EQ(v.tenses().size(), static_cast<std::size_t>(kTenseCount)) << v.name;
    for (int t = 0; t < kTenseCount; ++t) {
      const TenseTable& c = v.tenses()[static_cast<std::size_t>(t)];
      EXPECT_EQ(c.tense, static_cast<Tense>(t)) << v.name;
      EXPECT_EQ(c.lines.size(), 6u) << v.name << " " << tenseName(c.tense);
    }
  }
}

// "je" elides before a vowel or a mute h: j'ai, j'habite, que j'aille; never before a consonant.
TEST_F(BankContentTest, WritesEachPersonsSubjectWithElision) {
  const std::string vowels = "aeiouyhâàéèêîïôû";
  for (const Verb& v : bank_.verbs) {
    for (const TenseTable& c : v.tenses()) {
      for (std::size_t p = 0; p < c.lines.size(); ++p) {
        const std::string& line = c.lines[p];
        if (c.tense == Tense::IMPÉRATIF) {
          const std::map<std::size_t, std::string> persons = {
              {1, "(tu)"}, {3, "(nous)"}, {4, "(vous)"}};
          if (!persons.count(p) || IsPlaceholderLine(line)) {
            EXPECT_EQ(line, "") << v.name << " imperative person " << p + 1;
          } else {
            EXPECT_EQ(SplitConjugationLine(line).subject, persons.at(p)) << v.name;
          }
          continue;
        }
        LineParts parts = SplitConjugationLine(line);
        std::string first = parts.verbPart.substr(0, utf8SequenceLength(parts.verbPart, 0));
        bool elides = p == 0 && vowels.find(toLowerCase(first)) != std::string::npos;
        std::string expected =
            c.tense == Tense::SUBJONCTIF_PRÉSENT ? kSubjunctiveSubjects[p] : kSubjects[p];
        if (elides) expected.back() = '\'';
        EXPECT_EQ(parts.subject, expected) << v.name << ": " << line;
      }
    }
  }
}

TEST_F(BankContentTest, ListsAcceptedSpellingsAndFeminineForms) {
  const Verb* payer = find("payer");
  ASSERT_NE(payer, nullptr);
  EXPECT_EQ(payer->tenses()[0].lines[0], "[je] [paie/paye]");
  EXPECT_EQ(payer->tenses()[1].lines[1], "[(tu)] [paie/paye]");
  EXPECT_EQ(payer->tenses()[5].lines[0], "[je] [paierai/payerai]");
  const Verb* essayer = find("essayer");
  ASSERT_NE(essayer, nullptr);
  EXPECT_EQ(essayer->tenses()[7].lines[0], "[que j'] [essaie/essaye]");
  const Verb* aller = find("aller");
  ASSERT_NE(aller, nullptr);
  EXPECT_EQ(aller->tenses()[2].lines[0], "[je] [suis allé/suis allée]");
  EXPECT_EQ(aller->tenses()[4].lines[3], "[nous] [étions allés/étions allées]");
  EXPECT_EQ(aller->tenses()[1].lines[1], "[(tu)] [va]");
  const Verb* manger = find("manger");
  ASSERT_NE(manger, nullptr);
  EXPECT_EQ(manger->tenses()[2].lines[0], "[j'] [ai mangé]");  // avoir: no agreement form
  EXPECT_EQ(manger->tenses()[1].lines[1], "[(tu)] [mange]");
}

TEST_F(BankContentTest, NamesEachPictureUniquelyAfterItsVerb) {
  std::map<std::string, int> stems;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets + "/pictures")) {
    if (entry.is_regular_file()) ++stems[entry.path().stem().string()];
  }
  for (const auto& [stem, count] : stems) EXPECT_EQ(count, 1) << stem << " is not unique";
  std::set<std::string> used;
  for (const Verb& v : bank_.verbs) {
    EXPECT_TRUE(v.picture.name.starts_with("verb-")) << v.name;
    EXPECT_TRUE(used.insert(v.picture.name).second) << v.picture.name << " is used twice";
    EXPECT_TRUE(std::filesystem::exists(kAssets + "/pictures/verbs/" + v.picture.name + ".png"))
        << v.picture.name;
  }
}

}  // namespace

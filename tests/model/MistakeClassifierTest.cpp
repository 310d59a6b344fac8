// What was wrong with an answer: a table of typed answers against real bank questions, one or
// more per kind of mistake, then a sweep over every line of the bank that the verdict agrees
// with the marking and that another tense's form is named as such.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/AnswerMarking.h"
#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "model/MistakeClassifier.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";
const std::string kNb = "\u00A0";

const VerbBank& bank() {
  static const VerbBank b = loadBank(kBankPath);
  return b;
}

// The question on `verb`, `tense`, person `k` (0 je ... 5 ils), taken from the bank itself.
Question question(const std::string& verb, Tense tense, int k) {
  for (const Verb& v : bank().verbs)
    if (v.name == verb)
      for (const TenseTable& c : v.tenses())
        if (c.tense == tense) return {tense, v.name, c.lines.at(static_cast<std::size_t>(k))};
  ADD_FAILURE() << "no " << verb << " in the bank";
  return {};
}

}  // namespace

TEST(MistakeClassifier, NamesEachKindOfMistakeOnTheBank) {
  using F = Tense;
  using K = MistakeKind;
  struct Case {
    std::string verb;
    F tense;
    int person;
    std::string typed;
    K kind;
    std::string french;  // the whole French line, or "" to leave it unchecked
    bool spanish;        // whether a Spanish line explains it
  } cases[] = {
      {"parler", F::PRÉSENT, 0, "Parle", K::Right, "", false},
      {"parler", F::PRÉSENT, 0, "j'ai parlé", K::OtherTense, "", false},
      {"parler", F::PRÉSENT, 0, "", K::Empty, "Réponse vide", false},
      {"parler", F::PRÉSENT, 0, " \u00A0", K::Empty, "Réponse vide", false},
      // Accents: missing, another one, one too many, the circumflex and the grave.
      {"préférer", F::IMPARFAIT, 0, "preferais", K::Accent, "Accent" + kNb + ": é, pas e", true},
      {"être", F::PRÉSENT, 4, "etes", K::Accent, "Accent" + kNb + ": ê, pas e", true},
      {"préférer", F::PRÉSENT, 0, "préfere", K::Accent, "Accent" + kNb + ": è, pas e", true},
      {"parler", F::PRÉSENT, 0, "parlé", K::Accent, "Accent" + kNb + ": e, pas é", false},
      {"parler", F::PASSÉ_COMPOSÉ, 0, "ai parle", K::Accent, "Accent" + kNb + ": é, pas e", true},
      // Another tense, named; with the subject typed along.
      {"parler", F::PRÉSENT, 0, "parlais", K::OtherTense,
       "«" + kNb + "parlais" + kNb + "»" + kNb + ": c’est l’imparfait", false},
      {"être", F::PASSÉ_COMPOSÉ, 1, "tu avais été", K::OtherTense,
       "«" + kNb + "avais été" + kNb + "»" + kNb + ": c’est le plus-que-parfait", false},
      {"parler", F::PRÉSENT, 0, "parlions", K::OtherTense, "", false},
      {"être", F::IMPARFAIT, 4, "etes", K::OtherTense,
       "«" + kNb + "etes" + kNb + "»" + kNb + ": c’est le présent, sans son accent («" + kNb +
           "êtes" + kNb + "»)",
       false},
      // Another person of the same tense; usted read as il.
      {"parler", F::PRÉSENT, 0, "parles", K::OtherPerson,
       "«" + kNb + "parles" + kNb + "»" + kNb + ": c’est la forme de «" + kNb + "tu" + kNb + "»",
       false},
      {"parler", F::PRÉSENT, 4, "parle", K::OtherPerson, "", true},
      {"aller", F::FUTUR_SIMPLE, 3, "irez", K::OtherPerson, "", false},
      // The auxiliary, both ways, in both compound tenses.
      {"aller", F::PASSÉ_COMPOSÉ, 0, "ai allé", K::Auxiliary,
       "Auxiliaire" + kNb + ": «" + kNb + "aller" + kNb + "» se conjugue avec «" + kNb + "être" +
           kNb + "»",
       true},
      {"aller", F::PLUS_QUE_PARFAIT, 3, "avions allés", K::Auxiliary, "", true},
      {"parler", F::PASSÉ_COMPOSÉ, 0, "suis parlé", K::Auxiliary, "", false},
      // Agreement with être, and with avoir where there is none.
      {"aller", F::PASSÉ_COMPOSÉ, 0, "suis allés", K::Agreement, "", true},
      {"aller", F::PASSÉ_COMPOSÉ, 3, "sommes allé", K::Agreement, "", true},
      {"parler", F::PASSÉ_COMPOSÉ, 5, "ont parlés", K::Agreement, "", true},
      // The stem: è/e, ll/l, the -ger and -cer spellings.
      {"acheter", F::PRÉSENT, 5, "achetent", K::Stem, "", true},
      {"appeler", F::PRÉSENT, 3, "appellons", K::Stem, "", true},
      {"manger", F::PRÉSENT, 3, "mangons", K::Stem, "", true},
      {"commencer", F::PRÉSENT, 3, "commencons", K::Stem, "", true},
      // The ending after the right stem.
      {"parler", F::PRÉSENT, 5, "parlont", K::Ending,
       "Terminaison" + kNb + ": «" + kNb + "parlent" + kNb + "», pas «" + kNb + "parlont" + kNb +
           "»",
       false},
      {"finir", F::FUTUR_SIMPLE, 0, "finirais", K::OtherTense, "", false},
      {"finir", F::FUTUR_SIMPLE, 0, "finirei", K::Ending, "", false},
      // The subject written out without its elision; anything else.
      {"avoir", F::PRÉSENT, 0, "je ai", K::Other, "", false},
      {"parler", F::PRÉSENT, 0, "mange", K::Other,
       "Réponse attendue" + kNb + ": «" + kNb + "parle" + kNb + "»", false},
      {"parler", F::PRÉSENT, 0, "parl<b>", K::Ending, "", false},
  };
  std::set<MistakeKind> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb + " / " + c.typed);
    const Mistake m = ClassifyMistake(c.typed, question(c.verb, c.tense, c.person), bank());
    EXPECT_EQ(m.kind, c.kind);
    if (!c.french.empty()) {
      EXPECT_EQ(m.french, c.french);
    }
    EXPECT_EQ(!m.spanish.empty(), c.spanish) << m.spanish;
    EXPECT_EQ(m.french.empty(), c.kind == MistakeKind::Right);
    // No line ever carries the learner's "<" as markup.
    EXPECT_EQ(m.french.find("<b>"), std::string::npos);
    seen.insert(m.kind);
  }
  EXPECT_EQ(seen.size(), 10u) << "every kind has a case on the bank";
}

TEST(MistakeClassifier, SpanishLinesNameTheHabit) {
  const Mistake aux =
      ClassifyMistake("ai allé", question("aller", Tense::PASSÉ_COMPOSÉ, 0), bank());
  EXPECT_EQ(aux.spanish,
            "En francés, <i>aller</i> usa <i>être</i> en el passé composé, no <i>avoir</i>.");
  const Mistake usted =
      ClassifySubjectChoice("il/elle/on", question("parler", Tense::PRÉSENT, 4));
  EXPECT_EQ(usted.kind, MistakeKind::OtherPerson);
  EXPECT_NE(usted.spanish.find("usted"), std::string::npos);
  EXPECT_EQ(usted.french, "«" + kNb + "parlez" + kNb + "» va avec «" + kNb + "vous" + kNb +
                              "», pas avec «" + kNb + "il/elle/on" + kNb + "»");
  const Mistake je = ClassifySubjectChoice("tu", question("aimer", Tense::PRÉSENT, 0));
  EXPECT_EQ(je.french, "«" + kNb + "aime" + kNb + "» va avec «" + kNb + "j’" + kNb +
                           "», pas avec «" + kNb + "tu" + kNb + "»");
  EXPECT_TRUE(je.spanish.empty());
}

// Over every marked line of the bank: the verdict is Right exactly when marking says so, and
// every form of the same person in another tense that is not also this answer is named as
// another tense (or another person where the tense shares it).
TEST(MistakeClassifier, AgreesWithMarkingOverTheWholeBank) {
  int named = 0;
  for (const Verb& v : bank().verbs)
    for (const TenseTable& c : v.tenses())
      for (std::size_t k = 0; k < c.lines.size(); ++k) {
        const std::string& line = c.lines[k];
        if (line.size() < 3) continue;
        const Question q{c.tense, v.name, line};
        const LineParts parts = SplitConjugationLine(line);
        ASSERT_EQ(ClassifyMistake(DisplayForm(parts.verbPart), q, bank()).kind, MistakeKind::Right)
            << line;
        for (const TenseTable& other : v.tenses()) {
          if (other.tense == c.tense || k >= other.lines.size()) continue;
          const std::string& otherLine = other.lines[k];
          if (otherLine.size() < 3) continue;
          const std::string typed = DisplayForm(SplitConjugationLine(otherLine).verbPart);
          const Mistake m = ClassifyMistake(typed, q, bank());
          if (IsRightAnswer(typed, line)) {
            EXPECT_EQ(m.kind, MistakeKind::Right) << typed << " for " << line;
            continue;
          }
          EXPECT_TRUE(m.kind == MistakeKind::OtherTense || m.kind == MistakeKind::OtherPerson)
              << v.name << ": " << typed << " for " << line << " gives " << m.french;
          ++named;
        }
      }
  EXPECT_GT(named, 5000);
}

TEST(MistakeClassifier, AnyTextGivesAVerdict) {
  const Question missing{Tense::PRÉSENT, "nulverbe", "[je] [nule]"};
  for (const std::string typed : {"nule", "nulé", "x", "\xC3", "\xFF\xFE", "je", "je nulle"}) {
    const Mistake m = ClassifyMistake(typed, missing, bank());
    EXPECT_EQ(m.kind == MistakeKind::Right, IsRightAnswer(typed, missing.line)) << typed;
  }
  EXPECT_EQ(ClassifyMistake("nulé", missing, bank()).kind, MistakeKind::Accent);
}

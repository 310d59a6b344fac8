#pragma once
// Names what was wrong with an answer, against the verb bank: a typed answer of the test, or a
// wrong option of a training stage. Pure: the same answer, question and bank give the same
// verdict, and any text at all (invalid UTF-8 included) gives one.
//
// The lines are for the learner: one short line in French always (but for a right answer), and
// one short line in Spanish only where a Spanish speaker's habit explains the mistake. Both may
// hold <i> tags for the label's italics; what the learner typed is shown with "<" replaced.

#include <string>
#include <string_view>

#include "model/Question.h"
#include "model/VerbBank.h"

enum class MistakeKind {
  Right,        // no mistake
  Empty,        // nothing typed
  Accent,       // the right letters, an accent (or a cedilla) missing, extra or another
  OtherTense,   // a form of the verb in another tense
  OtherPerson,  // a form of the verb in the right tense, for another person
  Auxiliary,    // a compound tense with avoir for être, or the reverse
  Agreement,    // the participle agreed where it must not, or not as the subject wants
  Stem,         // another person's stem (achète/achetons, appelle/appelons, -cer/-ger)
  Ending,       // the verb's stem with a wrong ending
  Other,        // none of the above
};

struct Mistake {
  MistakeKind kind = MistakeKind::Right;
  std::string french;   // "Accent : é, pas e"; empty for a right answer
  std::string spanish;  // empty when no Spanish habit explains it
};

// The mistake in `typed` as an answer to `question` (whose line is one of the bank's lines of
// that verb and tense). A question whose verb is not in the bank still gets Empty, Right,
// Accent, Ending or Other.
//
// Nothing typed is Empty and a right answer Right; any other answer is named by the first of
// these rules, in this order, that recognises it: the right form after a subject that is not
// the question's (Other), OtherPerson, OtherTense, Auxiliary or Agreement, Stem, Accent,
// another tense's form with its accent missed too (OtherTense), Ending; else Other, with the
// expected answer.
Mistake ClassifyMistake(std::string_view typed, const Question& question, const VerbBank& bank);

// The flat stage's mistake: `tappedSubject` (a subject part as stored, or "(tu)") chosen for
// the question's form. Always OtherPerson, naming both subjects.
Mistake ClassifySubjectChoice(std::string_view tappedSubject, const Question& question);

// The tense's name in a French sentence, with its article: "l’imparfait", "le présent".
std::string TenseWithArticle(Tense tense);

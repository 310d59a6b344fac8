#pragma once
// Where both stages look for a question's wrong choices: every tense of the bank whose verb is
// the question's (names compared lower-cased) and whose tense is the question's, in bank order.

#include "model/Question.h"
#include "model/VerbBank.h"
#include "platform/TextCase.h"

template <class Visit>
void forEachQuestionTense(const VerbBank* bank, const Question& q, Visit&& visit) {
  const std::string name = toLowerCase(q.verb);
  for (const Verb& v : bank->verbs) {
    if (toLowerCase(v.name) != name) continue;
    for (const TenseTable& tense : v.tenses())
      if (tense.tense == q.tense) visit(v, tense);
  }
}

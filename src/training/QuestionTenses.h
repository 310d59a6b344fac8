#pragma once
// Where both stages look for a question's wrong choices: every tense of the bank whose verb is
// the question's (names compared lower-cased) and whose tense is the question's, in bank order.

#include "model/FichaFichaSciptableObject.h"
#include "model/PreguntaExamen.h"
#include "platform/TextCase.h"

template <class Visit>
void forEachQuestionTense(const FichaFichaSciptableObject* bank, const PreguntaExamen& q,
                          Visit&& visit) {
  const std::string name = toLowerCase(q.verbo);
  for (const Verbo& v : bank->verbos) {
    if (toLowerCase(v.verbo) != name) continue;
    for (const Conjugacion& tense : v.tenses())
      if (tense.forma == q.forma) visit(v, tense);
  }
}

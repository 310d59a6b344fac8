#pragma once
// Questions for the stage tests, taken from a bank as question-set generation takes them: the
// verb's name as stored and one of its lines exactly.

#include <stdexcept>
#include <string>
#include <vector>

#include "model/ConjugationLine.h"
#include "model/FichaFichaSciptableObject.h"
#include "model/PreguntaExamen.h"
#include "platform/TextCase.h"

inline const Verbo& bankVerb(const FichaFichaSciptableObject& bank, const std::string& name) {
  for (const Verbo& v : bank.verbos)
    if (toLowerCase(v.verbo) == toLowerCase(name)) return v;
  throw std::runtime_error("no verb " + name + " in the bank");
}

inline PreguntaExamen bankQuestion(const FichaFichaSciptableObject& bank, const std::string& verb,
                                   FormaVerbal forma, std::size_t person) {
  const Verbo& v = bankVerb(bank, verb);
  for (const Conjugacion& c : v.tenses())
    if (c.forma == forma) return PreguntaExamen{forma, v.verbo, c.tiempos.at(person)};
  throw std::runtime_error("no such tense for " + verb);
}

// Every marked line of the verbs' tenses, in the order generation writes them.
inline std::vector<PreguntaExamen> bankPool(const FichaFichaSciptableObject& bank,
                                            const std::vector<std::string>& verbs,
                                            const std::vector<FormaVerbal>& formas) {
  std::vector<PreguntaExamen> pool;
  for (const std::string& name : verbs)
    for (FormaVerbal f : formas)
      for (const Conjugacion& c : bankVerb(bank, name).tenses())
        if (c.forma == f)
          for (const std::string& line : c.tiempos)
            if (!IsPlaceholderLine(line)) pool.push_back({f, bankVerb(bank, name).verbo, line});
  return pool;
}

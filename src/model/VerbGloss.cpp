#include "model/VerbGloss.h"

#include "model/ShownText.h"
#include "platform/TextCase.h"

const Verbo* FindVerb(const FichaFichaSciptableObject& bank, std::string_view name) {
  const std::string lower = toLowerCase(name);
  for (const Verbo& v : bank.verbos)
    if (toLowerCase(v.verbo) == lower) return &v;
  return nullptr;
}

std::string GlossLine(const Verbo& verb) {
  const std::string name = ShownText(verb.verbo);
  return verb.es.empty() ? name : name + " \u2014 " + verb.es;
}

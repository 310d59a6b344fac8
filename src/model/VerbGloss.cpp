#include "model/VerbGloss.h"

#include "model/ShownText.h"
#include "platform/TextCase.h"

const Verb* FindVerb(const VerbBank& bank, std::string_view name) {
  const std::string lower = toLowerCase(name);
  for (const Verb& v : bank.verbs)
    if (toLowerCase(v.name) == lower) return &v;
  return nullptr;
}

std::string GlossLine(const Verb& verb) {
  const std::string name = ShownText(verb.name);
  return verb.meaning.empty() ? name : name + " \u2014 " + verb.meaning;
}

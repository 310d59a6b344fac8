#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Conjugacion.h"
#include "model/TipoVerbo.h"
#include "platform/Assets.h"

// One verb of the bank. Copies share the bank's tense list: nothing is deep-copied.
struct Verbo {
  TipoVerbo tipo = TipoVerbo::auxiliares;
  std::shared_ptr<const std::vector<Conjugacion>> tiempos;  // null in the empty record
  std::string verbo;
  Picture mini;
  // The meaning in Spanish, as the learner reads it beside the name: "hablar".
  std::string es;
  // For a verb whose look misleads a Spanish speaker, a short note in Spanish:
  // "rester = quedarse, no restar". Empty for the others.
  std::string nota;

  // The tenses in stored order (empty for the empty record).
  const std::vector<Conjugacion>& tenses() const;
};

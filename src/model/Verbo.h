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

  // The tenses in stored order (empty for the empty record).
  const std::vector<Conjugacion>& tenses() const;
};

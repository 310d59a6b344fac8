#pragma once

#include <vector>

#include "model/Verbo.h"

// The verb bank: every verb of every group, in authored order. Read-only once loaded.
struct FichaFichaSciptableObject {
  std::vector<Verbo> verbos;
};

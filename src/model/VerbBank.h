#pragma once

#include <vector>

#include "model/Verb.h"

// The verb bank: every verb of every group, in authored order. Read-only once loaded.
struct VerbBank {
  std::vector<Verb> verbs;
};

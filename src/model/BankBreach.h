#pragma once

#include <optional>
#include <string>

#include "model/Tense.h"

// One place where the bank's content breaks what the screens rely on.
struct BankBreach {
  std::string verb;            // the verb's name as stored ("" for a nameless verb)
  std::optional<Tense> tense;  // absent when the whole verb is concerned
  int position = -1;           // 0-based line of the tense; -1 for the whole tense
  std::string line;            // the conjugation line itself, when one is concerned
  int fileLine = 0;            // where in the bank file (0: unknown)
  std::string problem;         // what is wrong, for the author
  bool wholeBank = false;      // about the bank as a whole, not one verb

  // "FILE:LINE: verb 'manger', PRÉSENT, line 3 "[il] [mange": problem"; a NUL byte in a name
  // or a line is written \0, so the report stays one readable line.
  std::string describe(const std::string& file) const;
};

#pragma once

#include <string>
#include <vector>

// Where each record of a loaded bank stands in its file (1-based line numbers), so that a
// content problem can be pointed at. Parallel to the bank's verbs, tenses and lines.
struct TenseLocation {
  int line = 0;
  std::vector<int> lines;
};

struct VerbLocation {
  int line = 0;
  std::vector<TenseLocation> tenses;
};

struct BankLocations {
  std::string file;
  std::vector<VerbLocation> verbs;
  // Texts of the file that were not in composed Unicode (NFC): they are read composed, so that
  // a typed answer matches them; the file line of the first one.
  int decomposedTexts = 0;
  int firstDecomposedLine = 0;
};

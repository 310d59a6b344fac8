#include "model/BankBreach.h"

std::string BankBreach::describe(const std::string& file) const {
  std::string out = file;
  if (fileLine > 0) out += ":" + std::to_string(fileLine);
  out += ": verb '" + verb + "'";
  if (tense) out += ", " + std::string(formaVerbalName(*tense));
  if (position >= 0) out += ", line " + std::to_string(position + 1);
  if (!line.empty()) out += " \"" + line + "\"";
  out += ": " + problem;
  return out;
}

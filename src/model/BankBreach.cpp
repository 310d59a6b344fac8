#include "model/BankBreach.h"

namespace {

std::string visible(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\0')
      out += "\\0";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string BankBreach::describe(const std::string& file) const {
  std::string out = file;
  if (fileLine > 0) out += ":" + std::to_string(fileLine);
  if (wholeBank) return out + ": " + problem;
  out += ": verb '" + visible(verb) + "'";
  if (tense) out += ", " + std::string(tenseName(*tense));
  if (position >= 0) out += ", line " + std::to_string(position + 1);
  if (!line.empty()) out += " \"" + visible(line) + "\"";
  out += ": " + problem;
  return out;
}

#include "model/ShownText.h"

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\'')
      out += "\u2019";
    else if (c == '<')
      out += "\u2039";
    else
      out.push_back(c);
  }
  return out;
}

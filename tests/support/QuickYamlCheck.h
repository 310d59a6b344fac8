#pragma once
// For the tests that hold libyaml's reading to yaml-cpp's: whether libyaml is built in, and
// where two YAML trees first differ (kind, line, text or number of children).

#include <string>

#include "platform/YamlItem.h"

#if TEMPORA_LIBYAML_IN_TESTS
inline constexpr bool kQuickBuiltIn = true;
#else
inline constexpr bool kQuickBuiltIn = false;
#endif

// The first difference between two trees, or "" when they are the same.
inline std::string difference(const YamlItem& a, const YamlItem& b,
                              const std::string& where = "root") {
  if (a.kind != b.kind) return where + ": kinds differ";
  if (a.line != b.line)
    return where + ": line " + std::to_string(a.line) + " vs " + std::to_string(b.line);
  if (a.text != b.text) return where + ": '" + a.text + "' vs '" + b.text + "'";
  if (a.children.size() != b.children.size()) return where + ": child counts differ";
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    std::string d = difference(a.children[i], b.children[i], where + "/" + std::to_string(i));
    if (!d.empty()) return d;
  }
  return "";
}

#pragma once
// A file text that a loader must refuse, with the whole message it must give, and a nesting of
// lists deeper than any parser takes.

#include <string>

struct RefusalCase {
  const char* what;
  std::string text;
  std::string error;
};

// `head` followed by `depth` lists nested in one another, on one line.
inline std::string deeplyNested(const std::string& head, int depth) {
  return head + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + "\n";
}

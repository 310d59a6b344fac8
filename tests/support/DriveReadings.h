#pragma once
// Readings of drive-mode answers that several scenarios need.

#include <string>
#include <vector>

#include "support/DriveClient.h"

// The stage logs the right answer of each question it paints, last; this is that line as a
// JSON string, as drive mode also writes the options' texts.
inline std::string lastInfoLine(DriveClient& app) {
  std::string log = app.value("log");
  std::size_t at = log.rfind("[\"info\",");
  if (at == std::string::npos) return "";
  std::size_t start = at + 8, end = start + 1;
  while (end < log.size() && log[end] != '"') end += log[end] == '\\' ? 2 : 1;
  return log.substr(start, end + 1 - start);
}

// The conjugation lines of the questions in a `state` answer, in list order.
inline std::vector<std::string> questionLines(const std::string& state) {
  std::vector<std::string> out;
  const std::string key = "\"line\":\"";
  for (std::size_t at = state.find(key); at != std::string::npos; at = state.find(key, at)) {
    at += key.size();
    const std::size_t end = state.find('"', at);
    out.push_back(state.substr(at, end - at));
  }
  return out;
}

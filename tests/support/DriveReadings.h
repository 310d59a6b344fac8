#pragma once
// Readings of drive-mode answers that several scenarios need.

#include <string>
#include <vector>

#include "support/DriveClient.h"

// The right answer of the stage's question on screen, from `state`, as a JSON string (as drive
// mode also writes the options' texts); "" when the stage shows no question.
inline std::string stageAnswer(DriveClient& app) {
  const std::string state = app.value("state");
  const std::string key = "\"answer\":\"";
  std::size_t start = state.find("\"stageQuestion\":{");
  if (start == std::string::npos || (start = state.find(key, start)) == std::string::npos)
    return "";
  start += key.size() - 1;
  std::size_t end = start + 1;
  while (end < state.size() && state[end] != '"') end += state[end] == '\\' ? 2 : 1;
  return state.substr(start, end + 1 - start);
}

// The conjugation lines of the questions in a `state` answer's pool, in list order.
inline std::vector<std::string> questionLines(const std::string& state) {
  std::vector<std::string> out;
  const std::string key = "\"line\":\"";
  const std::size_t poolEnd = state.find("\"stageQuestion\":");
  for (std::size_t at = state.find(key); at < poolEnd; at = state.find(key, at)) {
    at += key.size();
    const std::size_t end = state.find('"', at);
    out.push_back(state.substr(at, end - at));
  }
  return out;
}

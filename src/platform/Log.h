#pragma once
// The diagnostic log: info and error lines, never shown to the learner.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Log {
 public:
  virtual ~Log() = default;
  virtual void info(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

// The log of the process. The runtime installs its own; before that, lines go to stderr.
Log& processLog();
void setProcessLog(Log* log);  // nullptr restores the stderr log

// Test double and drive mode's log: keeps every line with its level ("info" or "error").
class RecordingLog : public Log {
 public:
  void info(std::string_view line) override { lines.emplace_back("info", std::string(line)); }
  void error(std::string_view line) override { lines.emplace_back("error", std::string(line)); }
  std::vector<std::pair<std::string, std::string>> lines;
};

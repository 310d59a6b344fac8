#include "platform/Log.h"

#include <iostream>

namespace {

constexpr Log::Level kLevels[] = {Log::Level::Info, Log::Level::Warning, Log::Level::Error};

// Before the runtime installs its log (start-up, the content tools): every line, with its level.
class StderrLog : public Log {
 public:
  void write(Level level, std::string_view line) override {
    std::cerr << levelName(level) << ": " << line << '\n';
  }
};

StderrLog stderrLog;
Log* current = &stderrLog;

}  // namespace

const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info:
      return "info";
    case Log::Level::Warning:
      return "warning";
    case Log::Level::Error:
      return "error";
  }
  return "error";
}

void RecordingLog::passOn(Log& log) {
  for (const auto& [name, line] : lines)
    for (Level level : kLevels)
      if (name == levelName(level)) log.write(level, line);
  lines.clear();
}

Log& processLog() {
  return *current;
}

void setProcessLog(Log* log) {
  current = log ? log : &stderrLog;
}

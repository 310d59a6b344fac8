#include "platform/Log.h"

#include <iostream>

namespace {

class StderrLog : public Log {
 public:
  void info(std::string_view line) override { std::cerr << "info: " << line << '\n'; }
  void error(std::string_view line) override { std::cerr << "error: " << line << '\n'; }
};

StderrLog stderrLog;
Log* current = &stderrLog;

}  // namespace

Log& processLog() {
  return *current;
}

void setProcessLog(Log* log) {
  current = log ? log : &stderrLog;
}

#pragma once
// The diagnostic log, never shown to the learner. A line has one of three levels:
//
// - info: what the app did on its normal path (the screen's size, a question's right answer,
//   a conjugation row shown). Detail for whoever follows a run; the window prints it only
//   with --verbose, a page only with ?log.
// - warning: something is off and the app carries on without it (speech or sounds off,
//   drawing in software, a store it may only read). Always printed.
// - error: something failed (a file that cannot be read, a screen that cannot be opened).
//   Always printed.
//
// Drive mode and the tests keep every line with its level's name ("info", "warning",
// "error").

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Log {
 public:
  enum class Level { Info, Warning, Error };

  virtual ~Log() = default;
  void info(std::string_view line) { write(Level::Info, line); }
  void warning(std::string_view line) { write(Level::Warning, line); }
  void error(std::string_view line) { write(Level::Error, line); }

  // Each log writes every line here, whatever its level.
  virtual void write(Level level, std::string_view line) = 0;
};

// "info", "warning" or "error".
const char* levelName(Log::Level level);

// The log of the process. The runtime installs its own; before that, lines go to stderr.
Log& processLog();
void setProcessLog(Log* log);  // nullptr restores the stderr log

// Test double and drive mode's log: keeps every line with its level's name.
class RecordingLog : public Log {
 public:
  void write(Level level, std::string_view line) override {
    lines.emplace_back(levelName(level), std::string(line));
  }
  // Writes the kept lines to `log` at their own levels, oldest first, and forgets them.
  void passOn(Log& log);

  std::vector<std::pair<std::string, std::string>> lines;  // level's name, text
};

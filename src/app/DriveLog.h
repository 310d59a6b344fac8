#pragma once
// Drive mode's log: the lines written since the last `log` command, handed over and let go of
// by it. A driver that never asks keeps at most the newest kKept lines, and is told how many
// older ones were dropped, so a long run's memory does not grow with everything it logged.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"

class DriveLog : public Log {
 public:
  static constexpr std::size_t kKept = 10000;
  using Line = std::pair<std::string, std::string>;  // level's name ("info", ...), text

  // Every level: a driver reads all of it, whatever the window would print.
  void write(Level level, std::string_view line) override { keep(levelName(level), line); }

  // The lines kept since the last take, oldest first, led by a line saying how many were
  // dropped when there were more than kKept; the log is empty afterwards.
  std::vector<Line> take();
  // The newest line written, even once taken ("" when none was).
  const std::string& lastLine() const { return last_; }

 private:
  void keep(const char* level, std::string_view line);

  std::deque<Line> lines_;
  std::size_t dropped_ = 0;
  std::string last_;
};

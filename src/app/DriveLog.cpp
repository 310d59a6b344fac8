/*
 * Queues log lines up to kKept, dropping the oldest and counting them, until take() empties the
 * queue.
 */
#include "app/DriveLog.h"

void DriveLog::keep(const char* level, std::string_view line) {
  last_ = std::string(line);
  lines_.emplace_back(level, last_);
  if (lines_.size() > kKept) {
    lines_.pop_front();
    ++dropped_;
  }
}

std::vector<DriveLog::Line> DriveLog::take() {
  std::vector<Line> out;
  out.reserve(lines_.size() + 1);
  if (dropped_ > 0)
    out.emplace_back("info", std::to_string(dropped_) + " older log lines dropped unread");
  for (Line& l : lines_) out.push_back(std::move(l));
  // `last_` is not reset, so the latest line outlives this.
  lines_.clear();
  dropped_ = 0;
  return out;
}

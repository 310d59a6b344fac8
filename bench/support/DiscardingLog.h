#pragma once
// A log that keeps nothing: screens that write a line per conjugation line or per painted
// question would otherwise measure the log's storage, not the screen.

#include <string_view>

#include "platform/Log.h"

class DiscardingLog : public Log {
 public:
  void write(Level, std::string_view) override {}
};

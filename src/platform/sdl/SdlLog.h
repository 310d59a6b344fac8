#pragma once
// The diagnostic log on SDL's log (stderr on desktop, the system log on phones).

#include "platform/Log.h"

class SdlLog : public Log {
 public:
  void info(std::string_view line) override;
  void error(std::string_view line) override;
};

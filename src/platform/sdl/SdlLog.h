#pragma once
// The diagnostic log on SDL's log (stderr on desktop, the system log on phones): warnings and
// errors, and the info lines too when the learner's command line asked for them (--verbose).

#include "platform/Log.h"

class SdlLog : public Log {
 public:
  explicit SdlLog(bool verbose) : verbose_(verbose) {}
  void write(Level level, std::string_view line) override;

 private:
  bool verbose_;
};

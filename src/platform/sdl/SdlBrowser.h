#pragma once
// Opens a web address in the system's browser. Which addresses may be opened is decided before
// (HttpsOnlyBrowser); a failure is logged and the app carries on.

#include "platform/Services.h"

class Log;

class SdlBrowser : public Browser {
 public:
  explicit SdlBrowser(Log& log) : log_(log) {}
  void open(const std::string& url) override;

 private:
  Log& log_;
};

#include "platform/Browser.h"

#include "platform/Log.h"

void HttpsOnlyBrowser::open(const std::string& url) {
  if (url.rfind("https://", 0) == 0 && url.size() > 8 &&
      url.find_first_of(" \t\r\n\"'`<>\\") == std::string::npos) {
    inner_.open(url);
    return;
  }
  log_.error("Refused to open a web address that is not https://: " + url);
}

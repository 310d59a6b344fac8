#pragma once
// Opening a web address in the browser.

#include <string>
#include <vector>

class Log;

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Opens nothing but https:// addresses; anything else is logged as an error and dropped, so a
// mistyped or hostile setting can never start another program.
class HttpsOnlyBrowser : public Browser {
 public:
  HttpsOnlyBrowser(Browser& inner, Log& log) : inner_(inner), log_(log) {}
  void open(const std::string& url) override;

 private:
  Browser& inner_;
  Log& log_;
};

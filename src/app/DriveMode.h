#pragma once
// Drive mode: the whole app headless, played through commands on standard input, one answer
// line per command on standard output ("ok", "ok <JSON>" or "error <message>").

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "platform/Log.h"
#include "platform/PictureSizes.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

class DriveMode {
 public:
  // Renders the current screen to a PNG; the front end provides it.
  using Screenshot =
      std::function<bool(Runtime&, const AssetCatalog&, int, int, const std::string&)>;

  DriveMode(AppContext& context, const AppOptions& options, Screenshot screenshot);
  ~DriveMode();

  // Plays commands until end of input or `quit`; returns the exit status.
  int run(std::istream& in, std::ostream& out);
  // One command; false once it was `quit`.
  bool execute(const std::string& line, std::ostream& out);

  Runtime& runtime() { return *runtime_; }

 private:
  std::string get(Object& target, const std::string& prop, bool& ok);
  std::string state() const;
  std::string prefs() const;

  AppContext& context_;
  Screenshot screenshot_;
  std::string storeDir_;
  bool removeStore_ = false;
  RecordingLog log_;
  std::size_t logRead_ = 0;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  RecordingSoundPlayer sound_;
  std::size_t soundsRead_ = 0;
  RecordingBrowser opened_;
  std::size_t urlsRead_ = 0;
  std::unique_ptr<HttpsOnlyBrowser> browser_;
  FixedDevice device_;
  RecordingDisplay display_;
  std::unique_ptr<PreferenceStore> store_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<PictureSizes> pictureSizes_;
};

#pragma once
// The app's window and its loop: a phone-shaped, resizable, HiDPI-aware window; mouse, touch,
// wheel, typed text and editing keys passed to the runtime in renderer pixels; the soft
// keyboard shown while a field wants text; a frame per loop turn with the real elapsed time;
// drawing only when something changed.

#include <chrono>
#include <string>

class AssetCatalog;
class Log;
class Runtime;
class SdlDevice;
class SdlDisplay;

struct SdlWindowOptions {
  int width = 540;  // window size in window coordinates
  int height = 960;
  std::string title = "Tempora";
  bool vsync = true;
  bool softwareRenderer = false;  // skip the accelerated renderer
  SdlDevice* device = nullptr;    // kept told of the screen size
  SdlDisplay* display = nullptr;  // full screen and the frame-rate cap
  // When the process started, so the log can say how long the first frame took.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

class SdlWindowApp {
 public:
  explicit SdlWindowApp(Log& log) : log_(log) {}

  // Opens the window and runs until it is closed: 0. Without a display: a message on stderr
  // pointing to drive mode, and 2.
  int run(Runtime& runtime, const AssetCatalog& assets, const SdlWindowOptions& options);

 private:
  Log& log_;
};

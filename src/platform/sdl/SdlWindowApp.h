#pragma once
// The app's window and its loop: a phone-shaped, resizable, HiDPI-aware window; mouse, touch,
// wheel, typed text and editing keys passed to the runtime in renderer pixels; the soft
// keyboard shown while a field wants text; a frame per loop turn with the real elapsed time;
// drawing only when something changed.
//
// A turn is four steps: take the pending events, advance the runtime by the time since the
// last turn, present what changed, wait for the next turn. run() loops over them; a host that
// owns the loop itself (a browser page calls one turn per frame) calls the steps in turn and
// skips the wait. Everything a turn needs lives in this object, never on a caller's stack.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/sdl/EarlyFrame.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;
class Runtime;
class SdlDevice;
class SdlDisplay;
class SdlRenderer;
class SdlSoundPlayer;

struct SdlWindowOptions {
  int width = 540;  // window size in window coordinates
  int height = 960;
  std::string title = "Tempora";
  bool vsync = true;
  bool softwareRenderer = false;    // skip the accelerated renderer
  SdlDevice* device = nullptr;      // kept told of the screen size
  SdlDisplay* display = nullptr;    // full screen and the frame-rate cap
  SdlSoundPlayer* sound = nullptr;  // its device is closed from the loop after a silence
  // When the process started, so the log can say how long the first frame took.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  // Shows or hides the keyboard for a field that wants text (`at` in window coordinates).
  // Unset: SDL's own text input, which brings up the system's keyboard where it has one.
  std::function<void(bool wanted, const SDL_Rect& at)> textInputWanted;
};

class SdlWindowApp {
 public:
  explicit SdlWindowApp(Log& log);
  ~SdlWindowApp();
  SdlWindowApp(const SdlWindowApp&) = delete;
  SdlWindowApp& operator=(const SdlWindowApp&) = delete;

  // Opens the window and runs until it is closed: 0. Without a display: a message on stderr
  // pointing to drive mode, and 2.
  int run(Runtime& runtime, const AssetCatalog& assets, const SdlWindowOptions& options);

  // The steps of run(), for a host that owns the loop. open() gives 0 or run()'s failure
  // status; the runtime, assets and options must outlive the window, which stays hidden until
  // show() (the renderer starts meanwhile). The loop's first turn follows show().
  // `firstPicture`, when given, is drawing the runtime's screen meanwhile: open() joins it
  // before it touches the runtime, and show() presents its picture as the first frame if it
  // still shows the screen as it is, at the window's size.
  int open(Runtime& runtime, const AssetCatalog& assets, const SdlWindowOptions& options,
           std::unique_ptr<EarlyFrame> firstPicture = nullptr);
  void show();
  // Runs the open window's turns until it is closed, then closes it: 0.
  int loop();
  // Passes every pending event to the runtime; false once the window was asked to close.
  bool handleEvents();
  // Advances the runtime by the time since the last frame (at most a quarter second), and
  // lets the sound player close a device that has been silent.
  void frame();
  // Draws and presents the screen if anything changed since the last present; true if it did.
  bool present();
  // While something moves: waits out the rest of the frame unless a vsynced present already
  // did. On a settled screen: sleeps until input or nextTurnIn(), and the next frame gets the
  // whole time slept.
  void waitForNextTurn(bool presented);
  // When the next turn is due, in seconds: 0 while something moves, else the runtime's or the
  // sound player's next due moment; nothing when only input can change anything.
  std::optional<double> nextTurnIn() const;
  // For a host that owns the loop: it sleeps now until input or nextTurnIn(), so the next
  // frame gets the whole time slept.
  void sleeping() { slept_ = true; }
  void close();

  bool isOpen() const { return window_ != nullptr; }
  Runtime* runtime() const { return runtime_; }

 private:
  // Window coordinates and renderer pixels differ on HiDPI screens.
  struct PixelMap {
    float sx = 1, sy = 1;
    int outW = 0, outH = 0;
    void update(SDL_Window* window, SDL_Renderer* renderer);
    Vec2 fromWindow(int x, int y) const;
    Vec2 fromTouch(float nx, float ny) const;
  };
  void resized();
  void handle(const SDL_Event& e);
  // Presents the early picture if it still shows the screen as it is; true if it did.
  bool presentEarlyPicture();
  void logFirstFrame();
  // Where presents do not wait for the display, waits out the rest of its refresh.
  void waitForDisplay() const;
  // The shortest time between two frames: the frame-rate cap's, and where presents do not wait
  // for the display, no shorter than its refresh.
  double frameSeconds() const;

  Log& log_;
  Runtime* runtime_ = nullptr;
  SdlWindowOptions options_;
  std::unique_ptr<SdlSubsystem> video_;
  WindowHandle window_;
  RendererHandle renderer_;
  const AssetCatalog* assets_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;  // made on the first present
  // The first frame drawn in software while the renderer started, until it is shown (or
  // found out of date); then the renderer draws its own on the very next turn.
  TextureHandle earlyPicture_;
  std::uint64_t earlyRevision_ = 0;  // the runtime's revision the picture shows
  PixelMap map_;
  bool vsync_ = false;
  int displayRate_ = 0;  // when presents do not wait for the display: its refresh rate
  Uint64 lastPresent_ = 0;
  bool running_ = false;
  bool firstFrameLogged_ = false;
  // The one finger that steers; other fingers are ignored while it is down.
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  Uint64 lastFrame_ = 0;
  Uint64 turnStart_ = 0;
  bool slept_ = false;  // the last wait was a settled screen's sleep
};

#pragma once
// The window's first picture, drawn in software on a thread of its own while SDL, the window and
// its renderer start on the main thread. Starting a GPU renderer takes a good tenth of a second
// (far more under a software GL), and its first frame then waits for its own cards, labels and
// shaders; the first frame shown is instead one copy of this finished picture, and the window's
// renderer draws its own from the next turn on.
//
// The thread only reads the runtime (and lays its tree out at the size drawn): the main thread
// must leave the runtime alone from construction until take() has joined the thread. Desktop
// only; a page has no threads to spare and shows its first frame as it draws it.

#include <cstdint>
#include <memory>
#include <thread>

#include "platform/Log.h"
#include "platform/sdl/SdlScreenshot.h"

class AssetCatalog;
class Runtime;

class EarlyFrame {
 public:
  // Starts drawing the runtime's current screen at w x h pixels.
  EarlyFrame(const Runtime& runtime, const AssetCatalog& assets, int w, int h);
  ~EarlyFrame();
  EarlyFrame(const EarlyFrame&) = delete;
  EarlyFrame& operator=(const EarlyFrame&) = delete;

  // Waits for the drawing and passes what it logged on to `log`. The picture, or null when it
  // could not be drawn; it stays valid while this object lives.
  SDL_Surface* take(Log& log);

  // What the picture shows: the runtime's screen and its revision when it was drawn.
  std::uint64_t screenSerial() const { return screenSerial_; }
  std::uint64_t revision() const { return revision_; }

 private:
  RecordingLog lines_;  // the thread's own: the process log is the main thread's
  SdlScreenshot drawing_;
  std::uint64_t screenSerial_ = 0;
  std::uint64_t revision_ = 0;
  SDL_Surface* picture_ = nullptr;
  std::thread thread_;
};

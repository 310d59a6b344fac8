#include "platform/sdl/EarlyFrame.h"

#include <system_error>

#include "platform/Runtime.h"

EarlyFrame::EarlyFrame(const Runtime& runtime, const AssetCatalog& assets, int w, int h)
    : drawing_(assets, lines_),
      screenSerial_(runtime.screenSerial()),
      revision_(runtime.uiRevision()) {
  try {
    thread_ = std::thread([this, &runtime, w, h] {
      picture_ = drawing_.capture(runtime.roots(), runtime.focused(), w, h, runtime.pressed(),
                                  &runtime.motion());
    });
  } catch (const std::system_error&) {
    // No thread to spare: no early picture, and the window draws its first frame itself.
  }
}

EarlyFrame::~EarlyFrame() {
  if (thread_.joinable()) thread_.join();
}

SDL_Surface* EarlyFrame::take(Log& log) {
  if (thread_.joinable()) {
    thread_.join();
    lines_.passOn(log);
  }
  return picture_;
}

#include "platform/sdl/SdlWindowApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/EarlyFrame.h"
#include "platform/sdl/GpuPresence.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoundPlayer.h"

namespace {

// The longest a settled screen sleeps without looking at its events.
constexpr double kLongestSleepMs = 1000.0;

int noDisplay(const char* error) {
  std::fprintf(stderr,
               "Tempora needs a display to open its window (none was found: %s). To run it "
               "without one, use drive mode: tempora --drive\n",
               error);
  return 2;
}

bool requested(const std::string& driver) {
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && driver == wanted;
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return (key.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlWindowApp::PixelMap::update(SDL_Window* window, SDL_Renderer* renderer) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  sx = ww > 0 ? static_cast<float>(outW) / static_cast<float>(ww) : 1;
  sy = wh > 0 ? static_cast<float>(outH) / static_cast<float>(wh) : 1;
}

Vec2 SdlWindowApp::PixelMap::fromWindow(int x, int y) const {
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

Vec2 SdlWindowApp::PixelMap::fromTouch(float nx, float ny) const {
  return {nx * static_cast<float>(outW), ny * static_cast<float>(outH)};
}

SdlWindowApp::SdlWindowApp(Log& log) : log_(log) {}

SdlWindowApp::~SdlWindowApp() {
  close();
}

int SdlWindowApp::run(Runtime& runtime, const AssetCatalog& assets,
                      const SdlWindowOptions& options) {
  if (int status = open(runtime, assets, options); status != 0) return status;
  show();
  return loop();
}

int SdlWindowApp::loop() {
  while (handleEvents()) {
    frame();
    waitForNextTurn(present());
  }
  close();
  return 0;
}

int SdlWindowApp::open(Runtime& runtime, const AssetCatalog& assets,
                       const SdlWindowOptions& options, std::unique_ptr<EarlyFrame> firstPicture) {
  close();
  options_ = options;
  // Touches arrive as touches; mouse events that SDL makes from them are ignored below.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // A phone's back button arrives as a key, so it closes panels and goes back like Escape.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  video_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
  if (!video_->ok()) return noDisplay(SDL_GetError());
  // SDL falls back to drawing off screen when it finds no display: a window nobody sees is
  // no window, unless that driver was asked for by name.
  if (std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      (driver == "offscreen" || driver == "dummy") && !requested(driver)) {
    std::string why = "only the " + driver + " video driver is available";
    video_.reset();
    return noDisplay(why.c_str());
  }

  // Hidden until show(): the caller may still find it cannot start, and then nothing appears.
  WindowHandle window(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) {
    video_.reset();
    return noDisplay(SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window.get(), 240, 320);

  RendererHandle renderer;
  // A renderer named in SDL_RENDER_DRIVER is the one SDL opens, GPU or not.
  const bool software =
      options.softwareRenderer || (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !GpuLikelyPresent());
  if (software) {
    // The software renderer draws into the window's own pixels, which SDL would otherwise
    // keep in a GL texture: the very cost this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!options.softwareRenderer) log_.warning("no GPU found, drawing in software");
  } else {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
    if (!renderer)
      log_.warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    window.reset();
    video_.reset();
    return noDisplay(SDL_GetError());
  }
  vsync_ = false;
  displayRate_ = 0;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL's software renderer claims vsync but presents at once: a moving screen would be
    // drawn thousands of times a second. Its presents are paced at the display's refresh.
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 && vsync_) {
      vsync_ = false;
      SDL_DisplayMode mode{};
      displayRate_ = SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
    }
    log_.info(std::string("drawing with the ") + info.name + " renderer on the " +
              SDL_GetCurrentVideoDriver() + " display" + (vsync_ ? ", vsync on" : "") +
              (displayRate_ ? ", frames paced at " + std::to_string(displayRate_) + " Hz" : ""));
  }
  window_ = std::move(window);
  renderer_ = std::move(renderer);
  // From here on the runtime is touched: the early picture's drawing must be over.
  SDL_Surface* early = firstPicture ? firstPicture->take(log_) : nullptr;
  if (early && (firstPicture->screenSerial() != runtime.screenSerial() ||
                firstPicture->revision() != runtime.uiRevision()))
    early = nullptr;
  runtime_ = &runtime;

  // Desktop SDL starts text input by default; the runtime asks for it when a field is focused.
  SDL_StopTextInput();
  map_.update(window_.get(), renderer_.get());
  runtime.onTextInputWanted = [this](bool wanted, Rect at) {
    SDL_Rect r{static_cast<int>(at.x / map_.sx), static_cast<int>(at.y / map_.sy),
               static_cast<int>(at.w / map_.sx), static_cast<int>(at.h / map_.sy)};
    if (options_.textInputWanted) {
      options_.textInputWanted(wanted, r);
    } else if (!wanted) {
      SDL_StopTextInput();
    } else {
      SDL_SetTextInputRect(&r);
      SDL_StartTextInput();
    }
  };
  if (options.display) options.display->attach(window_.get());
  resized();

  // The drawer (and the fonts it opens) is made on the first present: the early picture, when
  // there is one, is shown before it.
  assets_ = &assets;
  // The picture was laid out at the size drawn: given that size, the window shows it as is.
  if (early && early->w == map_.outW && early->h == map_.outH) {
    earlyPicture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), early));
    // Copied as it is: an opaque copy is the cheapest draw a renderer starts with.
    if (earlyPicture_) SDL_SetTextureBlendMode(earlyPicture_.get(), SDL_BLENDMODE_NONE);
    earlyRevision_ = runtime.uiRevision();
  }
  fingerDown_ = false;
  firstFrameLogged_ = false;
  lastFrame_ = SDL_GetPerformanceCounter();
  slept_ = false;
  turnStart_ = lastFrame_;
  running_ = true;
  return 0;
}

void SdlWindowApp::show() {
  if (!window_) return;
  SDL_ShowWindow(window_.get());
  presentEarlyPicture();
}

void SdlWindowApp::resized() {
  map_.update(window_.get(), renderer_.get());
  runtime_->setScreenSize(map_.outW, map_.outH);
  if (options_.device) options_.device->setScreenSize(map_.outW, map_.outH);
}

bool SdlWindowApp::handleEvents() {
  turnStart_ = SDL_GetPerformanceCounter();
  if (!window_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  return running_;
}

void SdlWindowApp::handle(const SDL_Event& e) {
  Runtime& runtime = *runtime_;
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        if (drawer_) drawer_->invalidate();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (drawer_) drawer_->invalidate();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        runtime.pointerDown(map_.fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        runtime.pointerMove(map_.fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        runtime.pointerUp(map_.fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float notches = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        runtime.wheel(map_.fromWindow(mx, my), notches);
      }
      break;
    case SDL_FINGERDOWN:
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        runtime.pointerDown(map_.fromTouch(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && finger_ == e.tfinger.fingerId)
        runtime.pointerMove(map_.fromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && finger_ == e.tfinger.fingerId) {
        fingerDown_ = false;
        runtime.pointerUp(map_.fromTouch(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_TEXTINPUT:
      runtime.typeText(e.text.text);
      break;
    case SDL_KEYDOWN:
      if (auto k = keyOf(e.key.keysym); k && !runtime.key(*k) && *k == Key::Escape) {
#ifdef __ANDROID__
        // Nothing to go back to: the system's own back, which sends the app away.
        SDL_AndroidBackButton();
#endif
      }
      break;
    default:
      break;
  }
}

void SdlWindowApp::frame() {
  if (!window_) return;
  Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  float seconds = static_cast<float>(static_cast<double>(now - lastFrame_) / frequency);
  lastFrame_ = now;
  // A long gap between moving frames is a stall: motion jumps at most a quarter second. A gap
  // the loop slept through on purpose is real time the countdown and delayed steps must see.
  runtime_->frame(slept_ ? seconds : std::min(seconds, 0.25f));
  slept_ = false;
  if (options_.sound) options_.sound->step();
}

bool SdlWindowApp::present() {
  if (!window_) return false;
  if (!drawer_) drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), *assets_, log_);
  if (!drawer_->draw(*runtime_)) return false;
  waitForDisplay();
  SDL_RenderPresent(renderer_.get());
  lastPresent_ = SDL_GetPerformanceCounter();
  logFirstFrame();
  return true;
}

void SdlWindowApp::waitForDisplay() const {
  if (displayRate_ <= 0) return;
  // As a vsynced present would: a frame comes at most once per refresh of the display (or of
  // the frame-rate cap, when lower). A present after a settled screen's sleep does not wait.
  const double sincePresent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
  const double waitMs = (frameSeconds() - sincePresent) * 1000.0;
  if (waitMs >= 1) SDL_Delay(static_cast<Uint32>(waitMs));
}

double SdlWindowApp::frameSeconds() const {
  int rate = options_.display ? options_.display->targetFrameRate() : 60;
  if (displayRate_ > 0) rate = std::min(rate, displayRate_);
  return 1.0 / std::max(1, rate);
}

bool SdlWindowApp::presentEarlyPicture() {
  if (!earlyPicture_) return false;
  // Shown only if nothing changed the screen since the window was given its size.
  const bool current = earlyRevision_ == runtime_->uiRevision();
  if (current) {
    SDL_RenderCopy(renderer_.get(), earlyPicture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    logFirstFrame();
    // The screen is on show finished: its opening fade, which no frame has advanced yet,
    // would only blank it and bring it back.
    runtime_->motion().clear();
  }
  earlyPicture_.reset();
  return current;
}

void SdlWindowApp::logFirstFrame() {
  if (firstFrameLogged_) return;
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                      options_.startedAt);
  char line[80];
  std::snprintf(line, sizeof line, "first frame shown %.0f ms after start", ms.count());
  log_.info(line);
  firstFrameLogged_ = true;
}

std::optional<double> SdlWindowApp::nextTurnIn() const {
  if (!runtime_) return std::nullopt;
  std::optional<double> due;
  if (const std::optional<float> frame = runtime_->nextFrameIn())
    due = std::max(0.0, static_cast<double>(*frame));
  if (const std::optional<double> sound =
          options_.sound ? options_.sound->secondsToNextStep() : std::nullopt)
    due = std::min(due.value_or(*sound), *sound);
  return due;
}

void SdlWindowApp::waitForNextTurn(bool presented) {
  const std::optional<double> due = nextTurnIn();
  const bool moving = due && *due <= 0;
  // With vsync (or presents paced as if) a present of a moving screen waits for the display;
  // otherwise the frame rate is the cap: the loop waits out at least the rest of the frame,
  // waking early for input.
  if (moving && (vsync_ || displayRate_ > 0) && presented) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - turnStart_) / frequency;
  double waitMs = (frameSeconds() - spent) * 1000.0;
  if (!moving) {
    // A settled screen sleeps until input or its next due moment. The sleep is cut at a
    // second so that a quit asked by a signal just before it is still seen promptly.
    const double dueMs = due ? std::ceil(*due * 1000.0) : kLongestSleepMs;
    waitMs = std::max(waitMs, std::min(dueMs, kLongestSleepMs));
    slept_ = true;
  }
  if (waitMs >= 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs));
}

void SdlWindowApp::close() {
  if (runtime_) runtime_->onTextInputWanted = nullptr;
  if (options_.display && window_) options_.display->attach(nullptr);
  earlyPicture_.reset();
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  video_.reset();
  runtime_ = nullptr;
  running_ = false;
}

// A browser page hosts the app: the page calls one turn per frame, the store is a file system
// kept in IndexedDB, the log is a buffer the page prints only when asked, and the keyboard is
// the page's hidden text field (the page script is web/tempora-page.js).
#include <emscripten.h>

#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/sdl/Host.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebSpeech.h"

namespace {

class PageLog : public Log {
 public:
  void info(std::string_view line) override { write("info", line); }
  void error(std::string_view line) override { write("error", line); }

 private:
  static void write(const char* level, std::string_view line) {
    const std::string text(line);
    EM_ASM({ Module.tempora.log(UTF8ToString($0), UTF8ToString($1)); }, level, text.c_str());
  }
};

struct PageTurns {
  SdlWindowApp* app = nullptr;
  const PreferenceStore* store = nullptr;
  std::shared_ptr<void> keepAlive;
  std::int64_t savedChanges = 0;
  std::string shownScreen;
};

PageTurns* turns = nullptr;

bool flushing() {
  return EM_ASM_INT({ return Module.tempora.flushing ? 1 : 0; }) != 0;
}

// One turn. A turn whose writes changed the store copies it to IndexedDB and presents nothing
// until that copy is done: what the learner sees as saved is saved, even if the tab closes.
void turn(void*) {
  if (!turns || !turns->app->isOpen() || flushing()) return;
  PageTurns& t = *turns;
  t.app->handleEvents();  // the page's close ends the page itself: nothing to do here
  t.app->frame();
  if (const std::int64_t changes = t.store->changeCount(); changes != t.savedChanges) {
    t.savedChanges = changes;
    if (host::storeWritable()) {
      EM_ASM({ Module.tempora.flushStore(); });
      if (flushing()) return;
    }
  }
  t.app->present();
  if (const std::string& screen = t.app->runtime()->screenName(); screen != t.shownScreen) {
    t.shownScreen = screen;
    EM_ASM({ Module.tempora.screenShown(UTF8ToString($0)); }, screen.c_str());
  }
}

}  // namespace

namespace host {

std::unique_ptr<Speech> makeSpeech(SpeechEngine*, SdlSoundPlayer&, Log& log) {
  return std::make_unique<WebSpeech>(log);
}

std::unique_ptr<Log> makeLog() {
  return std::make_unique<PageLog>();
}

// Mounted over IndexedDB and filled from it by the page before the app starts.
std::string storeFolder(Log&) {
  return "/store/";
}

bool storeWritable() {
  return EM_ASM_INT({ return Module.tempora.storeOwner ? 1 : 0; }) != 0;
}

// SDL's text input stays on so that the text the page passes in arrives as SDL text events;
// the page's hidden field brings up the phone's keyboard.
std::function<void(bool, const SDL_Rect&)> textInput() {
  return [](bool wanted, const SDL_Rect& at) {
    if (wanted) {
      SDL_StartTextInput();
      EM_ASM({ Module.tempora.showKeyboard($0, $1, $2, $3); }, at.x, at.y, at.w, at.h);
    } else {
      SDL_StopTextInput();
      EM_ASM({ Module.tempora.hideKeyboard(); });
    }
  };
}

int runTurns(SdlWindowApp& app, const PreferenceStore& store, std::shared_ptr<void> keepAlive) {
  turns = new PageTurns{&app, &store, std::move(keepAlive), store.changeCount(), {}};
  // 0 frames per second: one turn per browser frame. Start-up returns; the page runs on.
  emscripten_set_main_loop_arg(turn, nullptr, 0, 0);
  EM_ASM({ Module.tempora.started(); });
  return 0;
}

}  // namespace host

Runtime* webhost::runningRuntime() {
  return turns && turns->app->isOpen() ? turns->app->runtime() : nullptr;
}

extern "C" {

// Text the page's field received (typed, composed or pasted), in pieces SDL's events can hold.
EMSCRIPTEN_KEEPALIVE void tempora_text(const char* text) {
  const std::size_t n = std::strlen(text);
  std::size_t at = 0;
  while (at < n) {
    std::size_t piece = std::min<std::size_t>(n - at, sizeof(SDL_TextInputEvent::text) - 1);
    // Never split a letter: step back over UTF-8 continuation bytes.
    while (piece > 1 && at + piece < n && (static_cast<unsigned char>(text[at + piece]) & 0xC0) == 0x80)
      --piece;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text + at, piece);
    SDL_PushEvent(&e);
    at += piece;
  }
}

// An editing key or the back key the page caught, as the SDL key code a keyboard would send.
EMSCRIPTEN_KEEPALIVE void tempora_key(int keycode) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = keycode;
  SDL_PushEvent(&e);
}

// A turn now, inside the page's touch handler: phones open their keyboard only for a field
// focused while the finger's own event is being handled.
EMSCRIPTEN_KEEPALIVE void tempora_turn_now() {
  turn(nullptr);
}

}  // extern "C"

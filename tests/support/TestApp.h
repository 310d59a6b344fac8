#pragma once
// The app headless for controller tests: the real layouts and bank (or a fixture bank), the
// platform's test doubles, and a preference store in a fresh temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/AppContext.h"
#include "model/AppState.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PictureSizes.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "reference/VerbListPosition.h"
#include "support/ScratchFolder.h"

// The pictures' native sizes: 100 x 100 units, unless a test hands in the real ones.
class ChosenPictureSizes : public PictureSizes {
 public:
  Vec2 nativeSize(const Picture& picture) override {
    return chosen ? chosen->nativeSize(picture) : fixed.nativeSize(picture);
  }
  PictureSizes* chosen = nullptr;
  FixedPictureSizes fixed;
};

class TestApp {
 public:
  explicit TestApp(const std::string& bankPath = std::string(TEMPORA_SOURCE_ASSETS) +
                                                 "/bank/verbs.yaml",
                   const std::string& assetsDir = TEMPORA_SOURCE_ASSETS)
      : storeDir_("tempora-test"),
        context(assetsDir, bankPath, PublisherSettings{"https://tempora-app.example/"}),
        app(context, AppServices{random, clock, log, sound, recordedUrls, device, display,
                                 &pictures, (storeDir_.path / "prefs.db").string(), &speech}),
        store(app.store()),
        runtime(app.runtime()) {
    resetGameState();
  }
  // The app as start-up builds it: the bank still being read by `loading` until
  // context.awaitBank().
  explicit TestApp(std::unique_ptr<BankLoading> loading)
      : storeDir_("tempora-test"),
        context(AssetCatalog(TEMPORA_SOURCE_ASSETS), std::move(loading),
                PublisherSettings{"https://tempora-app.example/"}),
        app(context, AppServices{random, clock, log, sound, recordedUrls, device, display,
                                 &pictures, (storeDir_.path / "prefs.db").string(), &speech}),
        store(app.store()),
        runtime(app.runtime()) {
    resetGameState();
  }

  // Opens a screen as a route would, with its opening handlers run.
  void open(const std::string& screen) {
    runtime.openScreen(screen);
    runtime.applyPendingScreen();
  }
  void frame(float seconds = 1.0f / 60.0f) { runtime.frame(seconds); }

  // The first component of type T on the current screen.
  template <class T>
  T& controller() {
    for (auto& r : runtime.roots())
      if (auto* c = r->findInTree<T>()) return *c;
    throw std::runtime_error("no such component on " + runtime.screenName());
  }

  // An object by its path of names from a top-level object: "Canvas/Panel/Title".
  Object* find(const std::string& path) {
    std::size_t slash = path.find('/');
    Object* o = runtime.root(path.substr(0, slash));
    while (o && slash != std::string::npos) {
      std::size_t next = path.find('/', slash + 1);
      o = o->findChild(
          path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
      slash = next;
    }
    return o;
  }

  // A finger tap at the centre of the object; true when the object (or a control in or
  // around it) received it.
  bool tap(Object* o) {
    if (!o || !o->shownInHierarchy()) return false;
    return runtime.tapOn(*o).reached;
  }

  static void resetGameState() {
    AppState& g = AppState::Instance();
    g.referenceGroup = 0;
    g.viewedVerb = Verb{};
    g.stageStyle = 0;
    g.testSeconds = 0;
    g.questionCount = 0;
    g.forTimedTest = false;
    g.questionPool.reset();
    verbListPosition() = {};
  }

  // Lines logged at info level, in order.
  std::vector<std::string> infoLines() const {
    std::vector<std::string> out;
    for (auto& [level, line] : log.lines)
      if (level == "info") out.push_back(line);
    return out;
  }

 private:
  // First in, last out: the folder outlives the store that keeps its file there.
  ScratchFolder storeDir_;

 public:
  ScriptedRandom random;
  FixedClock clock{LocalTime{2021, 3, 5, 18, 42, 0}};
  RecordingLog log;
  RecordingSoundPlayer sound;
  // Records every utterance; transcribes once a test gives it an engine (setEngine).
  RecordingSpeech speech;
  RecordingBrowser recordedUrls;
  FixedDevice device{"Desktop", 1080, 1920};
  RecordingDisplay display;
  ChosenPictureSizes pictures;
  AppContext context;
  App app;
  PreferenceStore& store;
  Runtime& runtime;
};

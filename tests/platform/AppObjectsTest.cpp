// An object an app shares with its screens (its state between screens): a layout names it, each
// runtime that opens the screen binds it to its own, copies made inside the screen keep it, and a
// screen whose app shares none does not open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Binder.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ScreenLibrary.h"
#include "support/RuntimeStandIns.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// What an app carries from screen to screen, in small.
struct Tally {
  int taps = 0;
};

class Counter : public ComponentOf<Counter> {
 public:
  static constexpr const char* kTypeName = "Counter";
  static void describe(Binder<Counter>& b) {
    b.field("tally", &Counter::tally).handler("bump", &Counter::bump);
  }
  void bump() { ++tally->taps; }
  Tally* tally = nullptr;
};

const char* kMain = R"(objects:
  - name: Canvas
    components:
      - type: Counter
        tally: tally
    children:
      - name: Row
        active: false
        components:
          - type: Counter
            tally: tally
      - name: BumpButton
        rect: {anchor: top-left, size: [100, 100]}
        components:
          - type: Button
            onTap: bump
)";

class SharedObjects : public ::testing::Test {
 protected:
  SharedObjects() : assets_(folder_.path.string()), loader_(registry_, assets_), screens_(loader_) {
    fs::create_directories(folder_.path / "screens");
    std::ofstream(folder_.path / "screens" / "Main.yaml") << kMain;
    registry_.add<Counter>();
    loader_.addAppObject<Tally>("tally");
    screens_.add("Main");
  }

  // One app over the shared screens: its own log and runtime, sharing `tally` when given one.
  struct Running {
    Running(ScreenLibrary& screens, Tally* tally) {
      runtime = std::make_unique<Runtime>(standIns.services(), screens);
      if (tally) runtime->share(*tally);
      runtime->setScreenSize(1000, 1000);
      runtime->openScreen("Main");
      runtime->applyPendingScreen();
    }
    Counter& counter() { return *runtime->root("Canvas")->get<Counter>(); }
    RuntimeStandIns standIns;
    RecordingLog& log = standIns.log;
    std::unique_ptr<Runtime> runtime;
  };

  ScratchFolder folder_{"tempora-shared-objects"};
  ComponentRegistry registry_;
  AssetCatalog assets_;
  LayoutLoader loader_;
  ScreenLibrary screens_;
};

}  // namespace

TEST_F(SharedObjects, EachRuntimeBindsTheScreenToItsOwnObject) {
  Tally first, second;
  Running a(screens_, &first), b(screens_, &second);
  ASSERT_EQ(a.runtime->screenName(), "Main");
  ASSERT_EQ(b.runtime->screenName(), "Main");
  EXPECT_EQ(a.counter().tally, &first);
  EXPECT_EQ(b.counter().tally, &second);
  a.runtime->tap({50, 50});
  a.runtime->tap({50, 50});
  b.runtime->tap({50, 50});
  EXPECT_EQ(first.taps, 2);
  EXPECT_EQ(second.taps, 1);
  // The screen opened again is bound again, to the same object.
  a.runtime->openScreen("Main");
  a.runtime->applyPendingScreen();
  EXPECT_EQ(a.counter().tally, &first);
}

TEST_F(SharedObjects, ACopyMadeInsideTheScreenKeepsTheObject) {
  Tally tally;
  Running app(screens_, &tally);
  Object& canvas = *app.runtime->root("Canvas");
  Object& row = Object::instantiate(*canvas.findChild("Row"), canvas);
  EXPECT_EQ(row.get<Counter>()->tally, &tally);
}

TEST_F(SharedObjects, AScreenWhoseAppSharesNoneDoesNotOpenAndTheLogSaysSo) {
  Running app(screens_, nullptr);
  EXPECT_EQ(app.runtime->screenName(), "");
  ASSERT_EQ(app.log.lines.size(), 1u);
  EXPECT_EQ(app.log.lines[0].first, "error");
  EXPECT_EQ(app.log.lines[0].second.rfind("Cannot open the screen 'Main': the screen names an "
                                          "object its app does not share",
                                          0),
            0u);
}

TEST_F(SharedObjects, ALayoutNamingAnObjectNoAppSharesIsRefusedWithFileAndLine) {
  struct Case {
    const char* yaml;
    const char* expected;
  } cases[] = {
      {"objects:\n  - name: A\n    components:\n      - type: Counter\n        tally: score\n",
       "Broken.yaml:5: unknown resource 'score'"},
      {"objects:\n  - name: A\n    components:\n      - type: Counter\n        tally: [tally]\n",
       "Broken.yaml:5: expected a single value"},
      {"objects:\n  - name: A\n    components:\n      - type: Counter\n",
       "Broken.yaml:4: missing field 'tally' of Counter"},
  };
  for (const Case& c : cases) {
    std::string error;
    try {
      loader_.loadText(c.yaml, "Broken.yaml");
    } catch (const LayoutError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.expected) << c.yaml;
  }
}

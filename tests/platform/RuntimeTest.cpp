// The runtime's hard parts: clones whose references stay inside the clone, a handler that opens
// a screen and keeps running, delayed steps that die with their screen, layouts refused with
// their file, line and name, and taps that land on the topmost control.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Binder.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ScreenLibrary.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "support/RuntimeStandIns.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A controller for the fixture screens.
class Probe : public ComponentOf<Probe> {
 public:
  static constexpr const char* kTypeName = "Probe";
  // These names are what a layout may write under a Probe. A field takes an object's id, and
  // `label`, being a Text pointer, receives the Text component of the object so named. `total` is
  // not listed, so a layout cannot set it. The table marks no field as optional, which is what the
  // missing and null field cases further down rely on.
  static void describe(Binder<Probe>& b) {
    b.field("inside", &Probe::inside)
        .field("label", &Probe::label)
        .field("outside", &Probe::outside)
        .field("items", &Probe::items)
        .handler("openOther", &Probe::openOther)
        .handler("count", &Probe::count)
        .handler("startStep", &Probe::startStep);
  }
  void openOther() {
    runtime().openScreen("Other");
    // Still running after asking for the change: its own state must still be there.
    ranAfterOpen = label && label->text() == "inside label";
  }
  void count(int by) { total += by; }
  // The step captures nothing and touches just a static counter, so a step that outlived its
  // screen would show up as a wrong count instead of writing into a freed Probe.
  void startStep() {
    runtime().startDelayedStep(*this, 0, [] { ++stepsResumed; });
  }

  // These pointers do not own their targets. They refer into the object tree, so a clone needs
  // them redirected where the target was cloned too.
  Object* inside = nullptr;
  Text* label = nullptr;
  Object* outside = nullptr;
  std::vector<Object*> items;
  int total = 0;
  // Static, because the tests read both values after the screen holding the Probe has been
  // replaced. They also outlive a test, so a test resets the one it uses first.
  static inline bool ranAfterOpen = false;
  static inline int stepsResumed = 0;
};

class FixtureScreens : public ::testing::Test {
 protected:
  FixtureScreens() : root_(folder_.path) {
    fs::create_directories(root_ / "screens");
    fs::create_directories(root_ / "pictures");
    std::ofstream(root_ / "pictures" / "dot.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    registry_.add<Probe>();
  }
  void write(const std::string& screen, const std::string& yaml) {
    std::ofstream(root_ / "screens" / (screen + ".yaml")) << yaml;
  }
  // Returns the refusal's message, or an empty string when the layout loads. The name passed here
  // is what the expected messages begin with; no such file is written. An exception of another
  // type is not caught and fails the test.
  std::string loadError(const std::string& yaml) {
    AssetCatalog assets(root_.string());
    LayoutLoader loader(registry_, assets);
    try {
      loader.loadText(yaml, "Broken.yaml");
    } catch (const LayoutError& e) {
      return e.what();
    }
    return "";
  }

  // A runtime over the fixture screens, opened on "Main".
  struct Running {
    // The screen names are added before the runtime is built. openScreen just records a request,
    // so applyPendingScreen must follow before `root` can find Main's objects.
    Running(ComponentRegistry& registry, const fs::path& root,
            std::initializer_list<const char*> names)
        : assets(root.string()), loader(registry, assets), screens(loader) {
      for (auto* n : names) screens.add(n);
      runtime = std::make_unique<Runtime>(standIns.services(), screens);
      runtime->setScreenSize(1000, 1000);
      runtime->openScreen("Main");
      runtime->applyPendingScreen();
    }
    // Looks the Probe up afresh on each call, since a screen change frees the former one. The
    // Canvas of "Other" has no Probe, so call this while Main is open.
    Probe& probe() { return *runtime->root("Canvas")->get<Probe>(); }
    // Declaration order matters: the loader is built from the assets, the screens from the loader,
    // and `log` and `random` are bound to members of `standIns`. The runtime comes last and so is
    // destroyed before the things it was given.
    AssetCatalog assets;
    LayoutLoader loader;
    ScreenLibrary screens;
    RuntimeStandIns standIns;
    RecordingLog& log = standIns.log;
    ScriptedRandom& random = standIns.random;
    std::unique_ptr<Runtime> runtime;
  };

  // Must stay above `root_`, which is initialised from its path.
  ScratchFolder folder_{"tempora-runtime"};
  fs::path root_;
  ComponentRegistry registry_;
};

// Template is inactive and holds a Probe with targets both within it (Child, Label) and outside it
// (Far). Across the screen OpenButton spans 0 to 100 with Icon over its first 50, CountButton 200
// to 300 and Cover 150 to 350. Cover comes last among the children and lies on top, hiding all of
// CountButton. The buttons' handlers are found on the Canvas's Probe above them.
const char* kMain = R"(objects:
  - name: Canvas
    components:
      - type: Probe
        inside: tmplChild
        label: tmplLabel
        outside: far
        items: [far, tmpl]
    children:
      - name: Far
        id: far
      - name: Template
        id: tmpl
        active: false
        components:
          - type: Probe
            inside: tmplChild
            label: tmplLabel
            outside: far
            items: []
        children:
          - name: Child
            id: tmplChild
          - name: Label
            id: tmplLabel
            components:
              - type: Text
                text: inside label
      - name: OpenButton
        rect: {anchor: top-left, size: [100, 100]}
        components:
          - type: Button
            onTap: openOther
        children:
          - name: Icon
            rect: {anchor: top-left, size: [50, 50]}
            components:
              - type: Image
      - name: CountButton
        rect: {anchor: top-left, pos: [200, 0], size: [100, 100]}
        components:
          - type: Button
            onTap: {handler: count, arg: 7}
      - name: Cover
        rect: {anchor: top-left, pos: [150, 0], size: [200, 100]}
        components:
          - type: Image
)";

}  // namespace

TEST_F(FixtureScreens, CloneReferencesPointInsideTheCopy) {
  AssetCatalog assets(root_.string());
  LayoutLoader loader(registry_, assets);
  auto forest = loader.loadText(kMain, "Main.yaml");
  Object& canvas = *forest[0];
  Object& tmpl = *canvas.findChild("Template");
  Object& copy = Object::instantiate(tmpl, canvas);

  auto* original = tmpl.get<Probe>();
  auto* cloned = copy.get<Probe>();
  ASSERT_NE(cloned, original);
  EXPECT_EQ(cloned->inside, copy.findChild("Child"));
  EXPECT_EQ(cloned->label, copy.findChild("Label")->get<Text>());
  EXPECT_EQ(cloned->outside, canvas.findChild("Far"));  // outside the template: unchanged
  // Redirecting the clone's references must not write into the template they were copied from.
  EXPECT_EQ(original->inside, tmpl.findChild("Child"));
  EXPECT_EQ(copy.rect().scale, (Vec3{1, 1, 1}));
}

TEST_F(FixtureScreens, AHandlerThatOpensAScreenKeepsRunningAndTheChangeFollows) {
  write("Main", kMain);
  write("Other", "objects:\n  - name: Canvas\n");
  Running app(registry_, root_, {"Main", "Other"});
  Runtime& rt = *app.runtime;
  ASSERT_EQ(rt.screenName(), "Main");

  Probe::ranAfterOpen = false;
  rt.tap({50, 50});
  EXPECT_TRUE(Probe::ranAfterOpen);
  // No applyPendingScreen is called here: the tap itself carries out the change once the handler
  // has returned.
  EXPECT_EQ(rt.screenName(), "Other");
}

// The handler replaces the screen, freeing the icon and its button: what the tap reached was
// settled before it ran.
TEST_F(FixtureScreens, ATapThatOpensAScreenAnswersWithWhatItReachedBeforeTheChange) {
  write("Main", kMain);
  write("Other", "objects:\n  - name: Canvas\n");
  Running app(registry_, root_, {"Main", "Other"});
  Runtime& rt = *app.runtime;

  // Icon is a plain image, so it is the hit, while the button above it in the tree is the
  // receiver. Both are reported as paths, which can still be compared after the objects are gone.
  auto onIcon = rt.tapOn(*rt.root("Canvas")->findChild("OpenButton")->findChild("Icon"));
  EXPECT_EQ(rt.screenName(), "Other");
  EXPECT_EQ(onIcon.hit, "Canvas/OpenButton/Icon");
  EXPECT_EQ(onIcon.receiver, "Canvas/OpenButton");
  EXPECT_TRUE(onIcon.reached);

  rt.openScreen("Main");
  rt.applyPendingScreen();
  // Fetched after the change, because the earlier Main and its objects were freed when Other
  // opened.
  Object& canvas = *rt.root("Canvas");
  struct Case {
    const char* aim;
    bool reached;
    const char* taker;  // the receiver, or the hit when no control took it
  } cases[] = {
      {"CountButton", false, "Canvas/Cover"},  // covered at its centre by the image
      {"Cover", true, "Canvas/Cover"},         // an image swallows the tap aimed at it
      {"Far", false, ""},                      // nothing there takes taps
  };
  // CountButton's centre is at 250, 50, within Cover's 150 to 350, so that tap is not reached.
  // Cover has no control, so its receiver is empty and the hit is compared instead. For Far both
  // are empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim);
    auto r = rt.tapOn(*canvas.findChild(c.aim));
    EXPECT_EQ(r.reached, c.reached);
    EXPECT_EQ(r.receiver.empty() ? r.hit : r.receiver, c.taker);
  }
  EXPECT_EQ(app.probe().total, 0);
}

TEST_F(FixtureScreens, DelayedStepsResumeNextFrameAndDieWithTheirScreen) {
  write("Main", kMain);
  write("Other", "objects:\n  - name: Canvas\n");
  Running app(registry_, root_, {"Main", "Other"});
  Runtime& rt = *app.runtime;
  Probe* probe = &app.probe();

  Probe::stepsResumed = 0;
  probe->startStep();
  EXPECT_EQ(Probe::stepsResumed, 0);  // not within the call that starts it
  rt.frame(0.016f);
  EXPECT_EQ(Probe::stepsResumed, 1);

  // This step is still waiting when its screen is replaced. Two frames later the count is still 1,
  // and no pending step is left behind. `probe` dangles from applyPendingScreen on.
  probe->startStep();
  rt.openScreen("Other");
  rt.applyPendingScreen();
  rt.frame(0.016f);
  rt.frame(0.016f);
  EXPECT_EQ(Probe::stepsResumed, 1);
  EXPECT_EQ(rt.pendingSteps(), 0u);
}

// A settled screen with a delayed step sleeps until the step is due, and no longer.
TEST_F(FixtureScreens, TheNextFrameIsDueWithTheNearestDelayedStep) {
  write("Main", kMain);
  write("Other", "objects:\n  - name: Canvas\n");
  Running app(registry_, root_, {"Main", "Other"});
  Runtime& rt = *app.runtime;
  // Runs frames until none is due. The limit of 30 makes a screen that never settles fail at the
  // next line instead of looping forever.
  for (int i = 0; i < 30 && rt.nextFrameIn(); ++i) rt.frame(0.016f);
  ASSERT_EQ(rt.nextFrameIn(), std::nullopt);

  int resumed = 0;
  // The longer step is started first, so the nearest one is not simply the first in line. After
  // 0.1 s they have 1.9 and 0.4 s left; after a further 0.4 s the short one runs and the other has
  // 1.5 s to go.
  rt.startDelayedStep(app.probe(), 2.0f, [&] { ++resumed; });
  rt.startDelayedStep(app.probe(), 0.5f, [&] { ++resumed; });
  rt.frame(0.1f);
  auto due = rt.nextFrameIn();
  ASSERT_TRUE(due);
  EXPECT_NEAR(*due, 0.4f, 1e-4);
  // Advancing by exactly the reported time must be enough to run the step, or a caller sleeping
  // that long would wake too early.
  rt.frame(*due);
  EXPECT_EQ(resumed, 1);
  due = rt.nextFrameIn();
  ASSERT_TRUE(due);
  EXPECT_NEAR(*due, 1.5f, 1e-4);
  rt.frame(*due);
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(rt.nextFrameIn(), std::nullopt);

  // Steps die with their screen, and so does their due moment.
  rt.startDelayedStep(app.probe(), 3.0f, [&] { ++resumed; });
  rt.openScreen("Other");
  rt.applyPendingScreen();
  // Thirty frames cover 0.48 s, far less than the step's 3 s, so a due moment that survived the
  // change would still be reported afterwards.
  for (int i = 0; i < 30 && rt.nextFrameIn(); ++i) rt.frame(0.016f);
  EXPECT_EQ(rt.nextFrameIn(), std::nullopt);
  EXPECT_EQ(resumed, 2);
}

TEST_F(FixtureScreens, OpeningAScreenWithoutLayoutLogsAndStays) {
  write("Main", kMain);
  // "Missing" is a listed screen for which no layout was written, so the failure comes from
  // opening it.
  Running app(registry_, root_, {"Main", "Missing"});
  Runtime& rt = *app.runtime;
  rt.openScreen("Missing");
  rt.applyPendingScreen();
  EXPECT_EQ(rt.screenName(), "Main");
  ASSERT_FALSE(app.log.lines.empty());
  EXPECT_EQ(app.log.lines.back().first, "error");
  EXPECT_NE(app.log.lines.back().second.find("Missing"), std::string::npos);
}

TEST_F(FixtureScreens, TapsGoToTheTopmostControlAndPassTheirArgument) {
  write("Main", kMain);
  Running app(registry_, root_, {"Main"});
  Runtime& rt = *app.runtime;

  auto covered = rt.tap({220, 50});  // the image lies over the count button here
  EXPECT_EQ(covered.receiver, "");
  EXPECT_EQ(covered.hit, "Canvas/Cover");
  EXPECT_EQ(app.probe().total, 0);
  // The same point now reaches CountButton, with no frame in between, and the layout's argument 7
  // is added to a total that was 0.
  rt.root("Canvas")->findChild("Cover")->setActive(false);
  rt.tap({220, 50});
  EXPECT_EQ(app.probe().total, 7);
}

TEST_F(FixtureScreens, AToggleSetByCodeStaysSilentAndATapFiresItsHandler) {
  AssetCatalog assets(root_.string());
  LayoutLoader loader(registry_, assets);
  // The Probe's fields are required, so `inside` and `outside` both name Check merely to fill
  // them. Check is also the toggle's graphic and starts inactive, as the toggle starts off.
  auto forest = loader.loadText(R"(objects:
  - name: Canvas
    components:
      - {type: Probe, inside: check, label: label, outside: check, items: []}
    children:
      - name: Check
        id: check
        active: false
      - name: Label
        id: label
        components: [{type: Text}]
      - name: Box
        components:
          - type: Toggle
            graphic: check
            onChange: {handler: count, arg: 3}
)",
                                "Toggle.yaml");
  auto* probe = forest[0]->get<Probe>();
  auto* toggle = forest[0]->findChild("Box")->get<Toggle>();
  toggle->setOn(true);
  EXPECT_TRUE(forest[0]->findChild("Check")->activeSelf());
  EXPECT_EQ(probe->total, 0);  // code sets the state without the handler
  // The tap turns the toggle from on to off and hides the graphic. A total of 3, not 6, confirms
  // that just the tap ran the handler.
  toggle->tap();
  EXPECT_EQ(probe->total, 3);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(forest[0]->findChild("Check")->activeSelf());
}

TEST_F(FixtureScreens, BrokenLayoutsAreRefusedWithFileLineAndName) {
  struct Case {
    const char* yaml;
    const char* expected;
  } cases[] = {
      {"objects:\n  - name: A\n    components:\n      - type: Nope\n",
       "Broken.yaml:4: unknown component type 'Nope'"},
      {"objects:\n  - name: A\n    components:\n      - type: Text\n        colour: \"#000000\"\n",
       "Broken.yaml:5: unknown field 'colour' of Text"},
      {"objects:\n  - name: A\n    components:\n      - type: Probe\n        inside: ghost\n",
       "Broken.yaml:5: unknown object 'ghost'"},
      {"objects:\n  - name: A\n    components:\n      - type: Button\n        onTap: fly\n",
       "Broken.yaml:5: no component on this object or above it has the handler 'fly'"},
      {"objects:\n  - name: A\n    components:\n      - type: Image\n        picture: unicorn\n",
       "Broken.yaml:5: unknown picture 'unicorn'"},
      {"objects:\n  - name: A\n    components:\n      - type: Probe\n      - type: Button\n        "
       "onTap: count\n",
       "Broken.yaml:6: the handler 'count' takes an integer 'arg'"},
      {"objects:\n  - name: A\n    wobble: 1\n", "Broken.yaml:3: unknown object key 'wobble'"},
      {"objects:\n  - name: A\n    rect: {anchor: sideways}\n",
       "Broken.yaml:3: unknown anchor 'sideways'"},
      {"objects: [\n", "Broken.yaml:2:"},
      // A controller's fields are required unless its table says otherwise.
      {"objects:\n  - name: A\n    components:\n      - type: Probe\n        inside: self\n"
       "        label: ~\n        outside: self\n        items: []\n",
       "Broken.yaml:6: the field 'label' of Probe needs an object, not null"},
      {"objects:\n  - name: A\n    components:\n      - type: Probe\n        inside: self\n"
       "        outside: self\n        items: [self, ~]\n",
       "Broken.yaml:4: missing field 'label' of Probe"},
      {"objects:\n  - name: A\n    components:\n      - {type: Probe, inside: self, outside: self,"
       " label: l, items: [self, ~]}\n  - name: L\n    id: l\n    components: [{type: Text}]\n",
       "Broken.yaml:4: the field 'items' of Probe needs an object, not null"},
  };
  for (auto& c : cases) {
    std::string error = loadError(c.yaml);
    // rfind from position 0 can match at the very start alone, so `expected` is a prefix. A layout
    // that loads returns an empty string and fails here too.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error << "\nfor:\n" << c.yaml;
  }
  // The counterpart of the `unicorn` case: `dot` exists in the fixture's pictures, so the same
  // layout loads.
  EXPECT_EQ(
      loadError(
          "objects:\n  - name: A\n    components:\n      - type: Image\n        picture: dot\n"),
      "");
}

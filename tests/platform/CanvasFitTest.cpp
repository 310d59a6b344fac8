// The app's one screen fit, applied by the runtime: every top-level object of every screen
// opened is scaled at the fit's reference resolution and match factor from its first layout on,
// the factor follows the device on the next frame, a top-level object with a scaler of its own
// keeps it, and a runtime without a fit scales nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Binder.h"
#include "platform/CanvasFit.h"
#include "platform/CanvasScaler.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ScreenLibrary.h"
#include "support/RuntimeStandIns.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Notes the scale its object had when the screen opened, as a controller that places things
// from the layout would see it.
class ScaleProbe : public ComponentOf<ScaleProbe> {
 public:
  static constexpr const char* kTypeName = "ScaleProbe";
  static void describe(Binder<ScaleProbe>&) {}
  void screenOpened() override { pixelsPerUnitWhenOpened = object().pixelsPerUnit(); }
  float pixelsPerUnitWhenOpened = 0;
};

// Laid out for 500 x 1000; fits the width on a portrait screen and the height on a landscape one.
class HalfPhoneFit : public CanvasFit {
 public:
  Vec2 referenceResolution() const override { return {500, 1000}; }
  float match(Device& device) const override {
    return device.screenWidth() > device.screenHeight() ? 1.0f : 0.0f;
  }
  void screenOpened(Device&, Log&) const override { ++screensOpened; }
  mutable int screensOpened = 0;
};

const char* kMain = R"(objects:
  - name: Canvas
    components:
      - type: ScaleProbe
  - name: Overlay
    components:
      - {type: CanvasScaler, referenceResolution: [100, 200], match: 0.25}
)";

struct FittedRuntime : ::testing::Test {
  FittedRuntime() : assets(folder.path.string()), loader(registry, assets), screens(loader) {
    fs::create_directories(folder.path / "screens");
    std::ofstream(folder.path / "screens" / "Main.yaml") << kMain;
    registry.add<ScaleProbe>();
    screens.add("Main");
    standIns.device = FixedDevice{"Phone", 1000, 1000};
    runtime = std::make_unique<Runtime>(standIns.services(), screens);
    runtime->setScreenSize(device.width, device.height);
  }
  void open() {
    runtime->openScreen("Main");
    runtime->applyPendingScreen();
  }
  CanvasScaler* scalerOf(const char* root) { return runtime->root(root)->get<CanvasScaler>(); }
  std::size_t scalersOn(const char* root) {
    std::size_t n = 0;
    for (auto& c : runtime->root(root)->components()) n += c->type().name == "CanvasScaler";
    return n;
  }

  ScratchFolder folder{"tempora-canvas-fit"};
  ComponentRegistry registry;
  AssetCatalog assets;
  LayoutLoader loader;
  ScreenLibrary screens;
  RuntimeStandIns standIns;
  FixedDevice& device = standIns.device;
  HalfPhoneFit fit;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace

TEST_F(FittedRuntime, EveryScreenOpenedIsScaledByTheFitFromItsFirstLayout) {
  runtime->setCanvasFit(fit);
  open();
  CanvasScaler* scaler = scalerOf("Canvas");
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->referenceResolution(), (Vec2{500, 1000}));
  EXPECT_EQ(scaler->match(), 0.0f);
  // 1000 pixels across for 500 units: already so when the controllers first saw the screen.
  EXPECT_FLOAT_EQ(runtime->root("Canvas")->get<ScaleProbe>()->pixelsPerUnitWhenOpened, 2.0f);
  EXPECT_EQ(fit.screensOpened, 1);

  // Each screen opened is a fresh tree: fitted again, with one scaler, told again.
  open();
  EXPECT_EQ(scalersOn("Canvas"), 1u);
  EXPECT_EQ(fit.screensOpened, 2);
}

TEST_F(FittedRuntime, TheMatchFollowsTheDeviceOnTheNextFrameEvenOverACodeChange) {
  runtime->setCanvasFit(fit);
  open();
  device.width = 2000;
  runtime->setScreenSize(2000, 1000);
  runtime->frame(0);
  EXPECT_EQ(scalerOf("Canvas")->match(), 1.0f);
  EXPECT_FLOAT_EQ(runtime->root("Canvas")->pixelsPerUnit(), 1.0f);

  scalerOf("Canvas")->setMatch(0.5f);
  runtime->frame(0);
  EXPECT_EQ(scalerOf("Canvas")->match(), 1.0f);
}

TEST_F(FittedRuntime, ATopLevelObjectWithItsOwnScalerKeepsIt) {
  runtime->setCanvasFit(fit);
  open();
  device.width = 2000;
  runtime->frame(0);
  EXPECT_EQ(scalersOn("Overlay"), 1u);
  EXPECT_EQ(scalerOf("Overlay")->referenceResolution(), (Vec2{100, 200}));
  EXPECT_EQ(scalerOf("Overlay")->match(), 0.25f);
}

TEST_F(FittedRuntime, WithoutAFitOnlyTheLayoutsOwnScalersScale) {
  open();
  EXPECT_EQ(scalerOf("Canvas"), nullptr);
  EXPECT_FLOAT_EQ(runtime->root("Canvas")->pixelsPerUnit(), 1.0f);
  EXPECT_EQ(scalerOf("Overlay")->match(), 0.25f);
}

// What drive mode reads off a screen as a learner sees it, on a small screen of its own: a list
// that scrolls under a header and a footer drawn over its edges, and a panel over everything.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/DriveView.h"
#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScreenLibrary.h"
#include "platform/ScrollView.h"
#include "platform/Services.h"
#include "support/RuntimeStandIns.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// 1000 x 1000 units on a 1000 x 1000 screen: the list shows rows from 0 to 1000, the header
// covers 0 to 150 and the footer 850 to 1000; thirty rows of 100 units.
std::string screenYaml() {
  std::string rows;
  for (int i = 0; i < 30; ++i)
    rows += "              - name: Row" + std::to_string(i) +
            "\n                rect: {size: [0, 100]}\n                components:\n"
            "                  - {type: Image, color: \"#FFFFFF\"}\n"
            "                  - {type: Button}\n";
  return R"(objects:
  - name: Canvas
    components:
      - {type: CanvasScaler, referenceResolution: [1000, 1000]}
    children:
      - name: List
        rect: {anchor: stretch}
        components:
          - {type: ScrollView, content: column}
        children:
          - name: Column
            id: column
            rect: {anchor: top-stretch}
            components:
              - {type: VerticalLayout, fitHeight: true}
            children:
)" + rows +
         R"(      - name: Header
        rect: {anchor: top-stretch, size: [0, 150]}
        components:
          - {type: Image, color: "#203040"}
      - name: Footer
        rect: {anchor: bottom-stretch, size: [0, 150]}
        components:
          - {type: Image, color: "#203040"}
      - name: Panel
        active: false
        rect: {anchor: stretch}
        components:
          - {type: Image, color: "#00000080"}
)";
}

struct DriveViewTest : ::testing::Test {
  DriveViewTest() {
    fs::create_directories(folder.path / "screens");
    std::ofstream(folder.path / "screens" / "Main.yaml") << screenYaml();
    assets = std::make_unique<AssetCatalog>(folder.path.string());
    loader = std::make_unique<LayoutLoader>(registry, *assets);
    screens = std::make_unique<ScreenLibrary>(*loader);
    screens->add("Main");
    runtime = std::make_unique<Runtime>(standIns.services(), *screens);
    runtime->setScreenSize(1000, 1000);
    runtime->openScreen("Main");
    runtime->applyPendingScreen();
    runtime->layout();
  }
  Object& row(int i) {
    return *runtime->root("Canvas")->findChild("List")->findChild("Column")->child(i);
  }
  ScrollView& list() { return *runtime->root("Canvas")->findChild("List")->get<ScrollView>(); }
  float centreY(int i) { return row(i).screenRect().centre().y; }

  ScratchFolder folder{"tempora-drive-view"};
  ComponentRegistry registry;
  std::unique_ptr<AssetCatalog> assets;
  std::unique_ptr<LayoutLoader> loader;
  std::unique_ptr<ScreenLibrary> screens;
  RuntimeStandIns standIns;
  RecordingLog& log = standIns.log;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace

TEST_F(DriveViewTest, ScrollingIntoViewClearsTheBarsOverTheListsEdges) {
  ASSERT_TRUE(log.lines.empty()) << log.lines.front().second;
  // Row 1 is on screen; row 0 lies under the header; rows from 9 on lie under the footer or
  // below the screen.
  EXPECT_TRUE(driveview::visible(*runtime, row(1)));
  EXPECT_FALSE(driveview::visible(*runtime, row(0))) << "covered by the header";
  EXPECT_FALSE(driveview::visible(*runtime, row(8))) << "covered by the footer";
  EXPECT_FALSE(driveview::visible(*runtime, row(20))) << "out of the list's sight";

  struct Case {
    int row;
    float offset;  // where the list is left, in units
    bool clear;    // seen uncovered afterwards
  } cases[] = {
      {3, 0, true},       // in sight already: nothing moves
      {8, 50, true},      // under the footer: its bottom edge comes up to the footer's top
      {20, 1250, true},   // far below
      {29, 2000, false},  // the list ends before the last row clears the footer: as far as it goes
      {0, 0, false},      // above the top: the list cannot scroll further, the header keeps it
      {12, 450, true},    // from the top again
      {10, 450, true},    // in sight: nothing moves
      {5, 350, true},     // above: its top edge comes down to the header's bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    driveview::scrollIntoView(*runtime, row(c.row));
    EXPECT_NEAR(list().offset(), c.offset, 0.01f);
    EXPECT_EQ(driveview::visible(*runtime, row(c.row)), c.clear);
    EXPECT_EQ(driveview::reachable(*runtime, row(c.row)), c.clear);
  }
}

TEST_F(DriveViewTest, APanelOverTheListLeavesNothingUnderItVisibleOrReachable) {
  runtime->root("Canvas")->findChild("Panel")->setActive(true);
  runtime->layout();
  for (int i : {1, 5, 20}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(driveview::visible(*runtime, row(i)));
    EXPECT_FALSE(driveview::reachable(*runtime, row(i)));
  }
  // The tree still lists what is shown under the panel, with its part on screen; rows out of
  // the list's sight have none.
  const std::string tree = driveview::tree(*runtime);
  EXPECT_NE(
      tree.find(
          R"({"path":"Canvas/List/Column/Row1","rect":[0,100,1000,100],"visible":[0,100,1000,100],"kind":"button"})"),
      std::string::npos)
      << tree.substr(0, 600);
  EXPECT_NE(
      tree.find(
          R"({"path":"Canvas/List/Column/Row20","rect":[0,2000,1000,100],"visible":null,"kind":"button"})"),
      std::string::npos);
  EXPECT_NE(tree.find(R"("path":"Canvas/Panel")"), std::string::npos);
}

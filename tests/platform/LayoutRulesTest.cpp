// The layout rules that let one layout serve every screen shape: a column as wide as its
// parent up to its largest width, shrunk as a whole below its least width; a card shrunk as a
// whole to keep its margin free; a grid row too wide for its width shrunk with its contents.

#include <gtest/gtest.h>

#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutEngine.h"
#include "platform/LayoutLoader.h"

namespace {

ObjectForest load(const std::string& children) {
  static ComponentRegistry registry;
  static AssetCatalog assets("/nonexistent");
  LayoutLoader loader(registry, assets);
  return loader.loadText("objects:\n  - name: Canvas\n    children:\n" + children, "Rules.yaml");
}

TEST(LayoutRules, AColumnFollowsItsParentBetweenItsLeastAndLargestWidth) {
  auto forest = load(R"(      - name: Column
        rect: {anchor: top-stretch, size: [0, 100], maxWidth: 1000, minWidth: 800}
        children:
          - name: Half
            rect: {anchorMin: [0, 0], anchorMax: [0.5, 1]}
)");
  struct Case {
    int screenWidth;
    Rect column;  // on screen, in pixels (one unit per pixel here)
    float unitsPerPixel;
  } cases[] = {
      {1200, {100, 0, 1000, 100}, 1},  // capped and centred
      {1000, {0, 0, 1000, 100}, 1},    // exactly its largest width
      {900, {0, 0, 900, 100}, 1},      // follows its parent
      {400, {0, 0, 400, 50}, 2},       // half its least width: shrunk as a whole by half
  };
  for (const Case& c : cases) {
    LayoutEngine::layout(forest, c.screenWidth, 2000);
    Object* column = forest[0]->findChild("Column");
    EXPECT_EQ(column->screenRect(), c.column) << c.screenWidth;
    EXPECT_FLOAT_EQ(column->pixelsPerUnit() * c.unitsPerPixel, 1) << c.screenWidth;
    EXPECT_FLOAT_EQ(column->findChild("Half")->screenRect().w, c.column.w / 2) << c.screenWidth;
  }
}

TEST(LayoutRules, ACardShrinksAsAWholeToKeepItsMarginFree) {
  auto forest = load(R"(      - name: Card
        rect: {anchor: center, size: [800, 400], fitMargin: 50}
        children:
          - name: Label
            rect: {anchor: top-left, size: [400, 100]}
)");
  struct Shape {
    int w, h;
    float scale;
  } shapes[] = {
      {1000, 1000, 1},    // room to spare
      {900, 1000, 1},     // 900 - 2 * 50 = 800: exactly room enough
      {500, 1000, 0.5f},  // too narrow
      {1000, 300, 0.5f},  // too short
  };
  for (const Shape& s : shapes) {
    LayoutEngine::layout(forest, s.w, s.h);
    Object* card = forest[0]->findChild("Card");
    EXPECT_FLOAT_EQ(card->screenRect().w, 800 * s.scale) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(card->screenRect().h, 400 * s.scale) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(card->screenRect().x, (s.w - 800 * s.scale) / 2) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(card->findChild("Label")->screenRect().w, 400 * s.scale) << s.w << "x" << s.h;
  }
}

TEST(LayoutRules, AGridRowTooWideForItsWidthShrinksWithItsCells) {
  auto forest = load(R"(      - name: Grid
        rect: {anchor: top-stretch, size: [0, 0]}
        components:
          - {type: GridLayout, cell: [200, 100], spacing: [20, 10], padding: [10, 0, 10, 0], columns: 3, fitHeight: true}
        children:
          - {name: A, children: [{name: Inner, rect: {anchor: top-left, size: [200, 50]}}]}
          - {name: B}
          - {name: C}
          - {name: D}
)");
  struct Case {
    int width;
    float shrink;
  } cases[] = {{1000, 1}, {660, 1}, {340, 0.5f}};  // rows of 640 units inside 10-unit paddings
  for (const Case& c : cases) {
    LayoutEngine::layout(forest, c.width, 2000);
    Object* grid = forest[0]->findChild("Grid");
    Object* d = grid->findChild("D");
    EXPECT_FLOAT_EQ(grid->screenRect().h, (2 * 100 + 10) * c.shrink) << c.width;
    EXPECT_FLOAT_EQ(d->screenRect().w, 200 * c.shrink) << c.width;
    EXPECT_FLOAT_EQ(d->screenRect().y, 110 * c.shrink) << c.width;
    Object* c3 = grid->findChild("C");
    EXPECT_LE(c3->screenRect().x + c3->screenRect().w, c.width - 10 + 0.01f) << c.width;
    EXPECT_FLOAT_EQ(grid->findChild("A")->findChild("Inner")->screenRect().w, 200 * c.shrink);
  }
}

TEST(LayoutRules, AColumnThatFillsItsParentGivesTheSpareHeightToWhatGrows) {
  auto forest = load(R"(      - name: Column
        rect: {anchor: top-stretch}
        components:
          - {type: VerticalLayout, fitHeight: true, fillParent: true, spacing: 10}
        children:
          - {name: Top, rect: {size: [0, 100]}}
          - {name: Spacer, rect: {size: [0, 0], grow: 1}}
          - {name: Bottom, rect: {size: [0, 200]}}
)");
  struct Case {
    int screenHeight;
    float columnHeight, bottomTop;
  } cases[] = {
      {1000, 1000, 800},  // 680 spare units above the bottom block
      {320, 320, 120},    // exactly the content: nothing to share
      {200, 320, 120},    // shorter than the content: as tall as the content
  };
  for (const Case& c : cases) {
    LayoutEngine::layout(forest, 500, c.screenHeight);
    Object* column = forest[0]->findChild("Column");
    EXPECT_FLOAT_EQ(column->screenRect().h, c.columnHeight) << c.screenHeight;
    EXPECT_FLOAT_EQ(column->findChild("Bottom")->screenRect().y, c.bottomTop) << c.screenHeight;
  }
}

TEST(LayoutRules, NegativeRuleWidthsAreRefused) {
  EXPECT_THROW(load("      - name: Column\n        rect: {maxWidth: -3}\n"), LayoutError);
  EXPECT_THROW(load("      - name: Column\n        rect: {fitMargin: x}\n"), LayoutError);
}

}  // namespace

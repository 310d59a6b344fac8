// Draws the interface pictures on one sheet with the app's renderer, headless. Each picture is
// shown on white and on ink, so white pictures meant to be tinted show too; below them, the
// shapes as screens use them (nine-slice, tints, fill, toggles) and a few text styles.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/InputField.h"
#include "platform/LayoutLoader.h"
#include "platform/Log.h"
#include "platform/sdl/SdlScreenshot.h"

namespace {

constexpr int kColumns = 6;
constexpr int kCellW = 250, kCellH = 200, kSide = 100;

// Collects the sheet as layout YAML text. Each box becomes one more child of the Canvas that main
// opens first, and the six-space indent has to match that list. Callers rely on order: a box meant
// to lie over another is added after it.
struct Sheet {
  std::ostringstream yaml;
  // `image` and `text` are the inside of a YAML flow mapping, pasted as they are, so callers quote
  // colours and strings themselves. An empty one leaves out its component. `children` must already
  // carry its full indentation.
  void box(int x, int y, int w, int h, const std::string& image, const std::string& text = {},
           const std::string& children = {}) {
    yaml << "      - name: n\n        rect: {anchor: top-left, pos: [" << x << ", " << y
         << "], size: [" << w << ", " << h << "]}\n        components:\n";
    if (!image.empty()) yaml << "          - {type: Image, " << image << "}\n";
    if (!text.empty()) yaml << "          - {type: Text, " << text << "}\n";
    if (!children.empty()) yaml << "        children:\n" << children;
  }
};

// Adds the quotes and escapes nothing, so `s` must not contain a double quote or a backslash.
std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

// Builds the whole sheet as one YAML string, loads it as a screen layout, then captures that to a
// PNG. Every box must be in the string before it is loaded.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_sheet OUT.png [ASSETS_DIR] [--all]\n");
    return 1;
  }
  std::string out = argv[1];
  std::string root = PICTURE_SHEET_ASSETS;
  bool all = false;
  // The first argument is always the output path. After it, --all may stand anywhere, and the last
  // other argument becomes the assets folder.
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--all")
      all = true;
    else
      root = a;
  }
  AssetCatalog assets(root);

  std::vector<std::string> names;
  for (auto& name : assets.pictureNames()) {
    auto path = assets.picturePath(name);
    // Without --all only pictures with /ui/ in their path are kept, and a name without a path is
    // dropped.
    if (all || (path && path->find("/ui/") != std::string::npos)) names.push_back(name);
  }

  Sheet s;
  // Ends on an open `children:` key, so what follows must be list items at the depth Sheet::box
  // writes.
  s.yaml << "objects:\n  - name: Canvas\n    components:\n      - {type: Image, color: "
            "\"#FAF7F2\"}\n    children:\n";
  int i = 0;
  for (auto& name : names) {
    // Fills row by row: picture 7 is in column 1 of row 1, at x = 270, y = 220.
    int x = 20 + (i % kColumns) * kCellW, y = 20 + (i / kColumns) * kCellH;
    // Each backing square is 110 wide and its picture 100, inset by 5. The dark square starts 115
    // to the right, leaving a gap of 5, and the caption below spans both: 2 * 100 + 25 = 225.
    s.box(x, y, kSide + 10, kSide + 10, "color: \"#FFFFFF\"");
    s.box(x + 5, y + 5, kSide, kSide, "picture: " + name + ", preserveAspect: true");
    s.box(x + kSide + 15, y, kSide + 10, kSide + 10, "color: \"#1F2944\"");
    s.box(x + kSide + 20, y + 5, kSide, kSide, "picture: " + name + ", preserveAspect: true");
    s.box(x, y + kSide + 14, 2 * kSide + 25, 60, {},
          "text: " + quoted(name) + ", size: 26, align: center, valign: top, minSize: 16");
    ++i;
  }
  // Rounds the number of rows up, so a part-filled last row still pushes the samples down: 13
  // pictures take 3 rows and give top = 640.
  int top = 40 + ((i + kColumns - 1) / kColumns) * kCellH;

  // The shapes as screens use them.
  s.box(20, top, 440, 200, "picture: shadow, slice: 40");
  // Lies over the shadow, inset by 10 at the sides, 4 at the top and 16 at the bottom, so more
  // shadow shows below the card.
  s.box(30, top + 4, 420, 180, "picture: card, slice: 32", {});
  s.box(60, top + 20, 360, 60, {},
        "text: \"Carte (card + shadow)\", size: 40, bold: true, wrap: false, minSize: 24");
  s.box(60, top + 90, 360, 80, {},
        "text: \"Tous les temps de <i>chaque</i> verbe, sur deux lignes au besoin\", size: 30, "
        "color: \"#5B6378\", valign: top");
  s.box(490, top, 420, 110, "picture: plain, slice: 28, color: \"#CF4D38\"",
        "text: \"       Je\", size: 48, bold: true, color: \"#FFFFFF\"");
  // The mark sits over the button's left end, centred in its height (25 + 60 + 25 = 110). The
  // leading spaces in the button's text keep the words clear of it.
  s.box(510, top + 25, 60, 60, "picture: mark-wrong-white");
  s.box(490, top + 130, 420, 110, "picture: plain, slice: 28, color: \"#71BD73\"",
        "text: \"       Nous\", size: 48, bold: true, color: \"#FFFFFF\"");
  s.box(510, top + 155, 60, 60, "picture: mark-right-white");
  s.box(940, top, 420, 110, "picture: outline, slice: 28",
        "text: \"Suivant\", size: 44, bold: true, align: center");
  s.box(940, top + 130, 420, 110, "picture: card, slice: 28",
        "text: \"Effacer l'historique\", size: 40, bold: true, align: center, color: "
        "\"#CF4D38\"");
  // Same rectangle as the card above, to draw a tinted edge over it.
  s.box(940, top + 130, 420, 110, "picture: border, slice: 28, color: \"#CF4D38\"");
  s.box(1390, top, 100, 100, "picture: circle", {});
  s.box(1390, top, 100, 100, "picture: ring, color: \"#DEE2E8\"",
        "text: \"7\", size: 40, bold: true, align: center");
  s.box(1510, top, 100, 100, "picture: circle, color: \"#2B9588\"",
        "text: \"3\", size: 48, bold: true, align: center, color: \"#FFFFFF\"");

  int row2 = top + 260;
  // Each progress bar is two pills on one rectangle: the pale track first, then the coloured one,
  // whose partial fill lets the track show.
  s.box(20, row2, 440, 40, "picture: pill, slice: 20, color: \"#E7E9EE\"");
  s.box(20, row2, 440, 40, "picture: pill, slice: 20, color: \"#FF405C\", fill: 0.7");
  s.box(20, row2 + 60, 440, 40, "picture: pill, slice: 20, color: \"#E7E9EE\"");
  s.box(20, row2 + 60, 440, 40, "picture: pill, slice: 20, color: \"#7DC35C\", fill: 0.45");
  s.box(490, row2, 64, 64, "picture: box-on");
  // A ticked box is two pictures stacked; the unticked one below has no check.
  s.box(490, row2, 64, 64, "picture: check");
  s.box(570, row2, 300, 64, {}, "text: \"Tous les temps\", size: 36, bold: true");
  s.box(490, row2 + 80, 64, 64, "picture: box-off");
  s.box(570, row2 + 80, 300, 64, {}, "text: \"Verbes en  <i>-er</i>\", size: 36, bold: true");
  s.box(940, row2, 420, 110, "radius: 28, color: \"#1F2944\"",
        "text: \"Continuer\", size: 48, bold: true, align: center, color: \"#FFFFFF\"");
  s.box(1390, row2, 300, 90, "radius: 45, color: \"#1F2944\"",
        "text: \"   09:41\", size: 44, bold: true, align: center, color: \"#FFFFFF\"");
  s.box(1405, row2 + 17, 56, 56, "picture: emoji-stopwatch, preserveAspect: true");
  s.box(940, row2 + 130, 420, 60, {},
        "text: \"Un texte trop long se réduit pour tenir dans sa boîte\", size: 48, minSize: "
        "14, wrap: false");
  s.box(1390, row2 + 130, 120, 120, "picture: heart-full");
  s.box(1520, row2 + 130, 120, 120, "picture: heart-grey");
  s.box(20, row2 + 130, 60, 60, "picture: chevron-right, color: \"#FFFFFF80\"");
  s.box(90, row2 + 130, 60, 60, "picture: icon-home");
  s.box(160, row2 + 130, 60, 60, "picture: icon-info");
  s.box(230, row2 + 130, 60, 60, "picture: icon-back");
  s.box(300, row2 + 130, 300, 60, {},
        "text: \"Dommage !\", size: 48, bold: true, color: \"#CF4D38\"");
  // A focused input field, to see the caret.
  s.yaml << "      - name: Field\n        rect: {anchor: top-left, pos: [640, " << row2 + 170
         << "], size: [280, 90]}\n        components:\n"
            "          - {type: Image, picture: outline, slice: 24}\n"
            "          - {type: InputField, label: fieldLabel}\n        children:\n"
            "          - name: Label\n            id: fieldLabel\n"
            "            rect: {margins: [24, 8, 24, 8]}\n"
            "            components:\n              - {type: Text, size: 44, wrap: false}\n";
  // The lowest sample ends at row2 + 260 and the rightmost at 1690, so both sizes leave a small
  // margin. Neither is computed from the boxes: a sample placed further out needs them raised.
  int height = row2 + 300;
  int width = 1720;

  ComponentRegistry registry;
  LayoutLoader loader(registry, assets);
  ObjectForest roots;
  try {
    roots = loader.loadText(s.yaml.str(), "picture sheet");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  SdlScreenshot shot(assets, processLog());
  // The Canvas is the only root, and the search finds the one input field below it. The pointer
  // refers into `roots`, which must stay alive until the capture is done.
  InputField* field = roots.front()->findInTree<InputField>();
  if (field) {
    field->setText("préfè");
    // Takes the end position from the field itself instead of a letter count: these five letters
    // are seven bytes in UTF-8.
    field->setCaret(field->text().size());
  }
  SDL_Surface* surface = shot.capture(roots, field, width, height);
  if (!SdlScreenshot::savePng(surface, out, processLog())) return 1;
  // Counts the catalogue pictures in the grid, not the sample shapes below them.
  std::printf("%zu pictures -> %s (%dx%d)\n", names.size(), out.c_str(), width, height);
  return 0;
}

// Layout files that YAML itself cannot take (nesting too deep, bytes that are not
// UTF-8, a list or a map used as a key, aliases that never end): each is refused with the
// file, the line where the fault stands and what it is.

#include <gtest/gtest.h>

#include <string>

#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "support/RefusalCase.h"

namespace {

std::string layoutError(const std::string& text) {
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  ComponentRegistry registry;
  LayoutLoader loader(registry, assets);
  try {
    loader.loadText(text, "screen.yaml");
  } catch (const LayoutError& e) {
    return e.what();
  }
  return "accepted";
}

}  // namespace

TEST(YamlRefusal, ALayoutSaysWhatIsWrongAndWhere) {
  const RefusalCase cases[] = {
      {"nesting too deep", "objects:\n  - name: A\n" + deeplyNested("    rect: {size: ", 3000),
       "screen.yaml:3: lists and maps nested too deep to read"},
      {"bytes that are not UTF-8", "objects:\n  - name: \"Ab\xFF\"\n",
       "screen.yaml:2: bytes that are not UTF-8 at column 14"},
      {"a list used as a key", "objects:\n  - ? [a, b]\n    : x\n",
       "screen.yaml:2: a list used as a key; keys are names"},
      {"a map used as a key", "objects:\n  - name: A\n    ? {a: b}\n    : x\n",
       "screen.yaml:3: a map used as a key; keys are names"},
  };
  for (const RefusalCase& c : cases) EXPECT_EQ(layoutError(c.text), c.error) << c.what;
}

// An alias that stands inside what it names would be followed for ever; aliases that repeat
// each other would build a tree far larger than the file: both are refused with their place.
TEST(LayoutYamlReaders, AliasesThatNeverEndOrMultiplyAreRefused) {
  EXPECT_EQ(layoutError("objects: &a\n  - name: x\n    children: *a\n"),
            "screen.yaml:1: an alias (*name) inside what it names");
  std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int i = 1; i < 9; ++i) {
    const std::string me = "a" + std::to_string(i), before = "*a" + std::to_string(i - 1);
    laughs += me + ": &" + me + " [" + before;
    for (int k = 1; k < 10; ++k) laughs += ", " + before;
    laughs += "]\n";
  }
  laughs += "objects: []\n";
  const std::string error = layoutError(laughs);
  EXPECT_NE(error.find("aliases (*name) repeat more than the file could hold"), std::string::npos)
      << error;
  // Aliases that only repeat a value still read, as they always have.
  EXPECT_EQ(layoutError("objects:\n  - name: A\n    rect: &r {size: [10, 20]}\n"
                        "  - name: B\n    rect: *r\n"),
            "accepted");
}

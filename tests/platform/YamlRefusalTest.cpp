// Layout files that YAML itself cannot take (nesting too deep, bytes that are not
// UTF-8, a list or a map used as a key): each is refused with the file, the line where the
// fault stands and what it is.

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


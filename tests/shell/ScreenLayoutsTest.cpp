// Every screen of the app builds from its layout: nothing it names is unknown, nothing its
// components need is left out.

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenTable.h"
#include "support/TestApp.h"

TEST(ScreenLayouts, EveryScreenLoads) {
  TestApp app;
  // Every screen of the table, each against its own file (RoutesTest checks the table against
  // the folder of layouts).
  EXPECT_EQ(app.context.screens.names().size(), std::size(kScreenNames));
  EXPECT_EQ(app.context.screens.preloadAll(), std::vector<std::string>{});
}

namespace {

// Where a component sits in a layout document: each step a list's key and an index in it,
// ("objects", 0), ("children", 2), ("components", 1).
using DocPlace = std::vector<std::pair<std::string, std::size_t>>;

YAML::Node walk(const YAML::Node& root, const DocPlace& place) {
  YAML::Node node = root;
  // reset() moves the handle; assigning would overwrite the node it points at.
  for (auto& [key, index] : place) node.reset(node[key][index]);
  return node;
}

struct Removal {
  std::string screen;
  DocPlace component;
  std::string type, field;
};

void collectRemovals(const YAML::Node& object, const DocPlace& place, const std::string& screen,
                     const ComponentRegistry& registry, std::vector<Removal>& out) {
  if (auto components = object["components"]) {
    for (std::size_t k = 0; k < components.size(); ++k) {
      const std::string typeName = components[k]["type"].as<std::string>();
      const ComponentType* type = registry.find(typeName);
      ASSERT_NE(type, nullptr) << typeName;
      DocPlace at = place;
      at.emplace_back("components", k);
      for (const FieldInfo& f : type->fields)
        if (f.presence == Presence::Required) out.push_back({screen, at, typeName, f.name});
    }
  }
  if (auto children = object["children"])
    for (std::size_t c = 0; c < children.size(); ++c) {
      DocPlace at = place;
      at.emplace_back("children", c);
      collectRemovals(children[c], at, screen, registry, out);
    }
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// A controller's code relies on its required fields: a layout that leaves one out is refused
// at load with the file, the component's line and the field, never loaded to crash later.
// The cases come from the binding tables: every required field of every component of every
// real layout, removed in turn.
TEST(ScreenLayouts, ALayoutWithoutARequiredFieldIsRefusedWithItsPlace) {
  TestApp app;
  std::map<std::string, std::string> texts;
  std::vector<Removal> removals;
  for (std::string_view name : kScreenNames) {
    const std::string screen(name);
    texts[screen] = readFile(app.context.assets.screenPath(screen));
    YAML::Node doc = YAML::Load(texts[screen]);
    for (std::size_t i = 0; i < doc["objects"].size(); ++i)
      ASSERT_NO_FATAL_FAILURE(collectRemovals(doc["objects"][i], {{"objects", i}}, screen,
                                              app.context.registry, removals));
  }
  ASSERT_GT(removals.size(), 100u);
  std::cout << removals.size() << " required fields removed in turn\n";
  for (const Removal& r : removals) {
    SCOPED_TRACE(r.screen + ": " + r.type + "." + r.field);
    const std::string file = r.screen + ".yaml";
    YAML::Node doc = YAML::Load(texts[r.screen]);
    YAML::Node component = walk(doc, r.component);
    const int line = component.Mark().line + 1;
    ASSERT_TRUE(component.remove(r.field));
    try {
      app.context.loader.loadDocument(doc, file);
      ADD_FAILURE() << "loaded without its field";
    } catch (const LayoutError& e) {
      EXPECT_EQ(std::string(e.what()), file + ":" + std::to_string(line) + ": missing field '" +
                                           r.field + "' of " + r.type);
    }
  }
}

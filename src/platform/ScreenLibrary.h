#pragma once
// The screens the app knows, by name, each built from its layout file. A layout is read and
// checked once; opening a screen clones that built tree.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/LayoutLoader.h"

class ScreenLibrary {
 public:
  explicit ScreenLibrary(const LayoutLoader& loader) : loader_(loader) {}

  void add(const std::string& screen) { names_.insert(screen); }
  bool knows(const std::string& screen) const { return names_.count(screen) > 0; }
  const std::set<std::string>& names() const { return names_; }

  // A fresh tree of the screen, its fields that name an app object bound to the one in
  // `appObjects` (what the app opening it shares). Throws LayoutError when the screen is
  // unknown, has no layout file, its layout is refused, or it names an object the app lacks.
  ObjectForest instantiate(const std::string& screen, const AppObjects* appObjects = nullptr);
  // Reads every screen's layout now; returns the errors (empty when all load).
  std::vector<std::string> preloadAll();

 private:
  const ObjectForest& prototype(const std::string& screen);
  const LayoutLoader& loader_;
  std::set<std::string> names_;
  std::map<std::string, ObjectForest> prototypes_;
};

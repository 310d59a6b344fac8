#include "platform/ScreenLibrary.h"

#include <filesystem>

const ObjectForest& ScreenLibrary::prototype(const std::string& screen) {
  auto it = prototypes_.find(screen);
  if (it != prototypes_.end()) return it->second;
  if (!knows(screen)) throw LayoutError("no screen is called '" + screen + "'");
  std::string path = loader_.assets().screenPath(screen);
  if (!std::filesystem::exists(path))
    throw LayoutError("the screen '" + screen + "' has no layout yet (" + path + ")");
  return prototypes_.emplace(screen, loader_.loadFile(path)).first->second;
}

ObjectForest ScreenLibrary::instantiate(const std::string& screen, const AppObjects* appObjects) {
  return cloneForest(prototype(screen), appObjects);
}

std::vector<std::string> ScreenLibrary::preloadAll() {
  std::vector<std::string> errors;
  for (auto& name : names_) try {
      prototype(name);
    } catch (const LayoutError& e) {
      errors.push_back(e.what());
    }
  return errors;
}

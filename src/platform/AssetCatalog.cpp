#include "platform/AssetCatalog.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
void scan(const fs::path& dir, std::initializer_list<const char*> extensions,
          std::map<std::string, std::string>& out) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto ext = it->path().extension().string();
    for (auto* e : extensions)
      if (ext == e) out.emplace(it->path().stem().string(), it->path().string());
  }
}
}  // namespace

AssetCatalog::AssetCatalog(std::string root) : root_(std::move(root)) {
  scan(fs::path(root_) / "pictures", {".svg", ".png"}, pictures_);
  scan(fs::path(root_) / "sounds", {".wav"}, sounds_);
}

std::optional<std::string> AssetCatalog::picturePath(const std::string& name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> AssetCatalog::soundPath(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return std::nullopt;
  return it->second;
}

std::string AssetCatalog::screenPath(const std::string& screen) const {
  return (fs::path(root_) / "screens" / (screen + ".yaml")).string();
}

std::string AssetCatalog::bankPath() const {
  return (fs::path(root_) / "bank" / "verbs.yaml").string();
}

std::string AssetCatalog::tenseNotesPath() const {
  return root_ + "/bank/notes.yaml";
}

std::string AssetCatalog::fontPath(const std::string& file) const {
  return (fs::path(root_) / "fonts" / file).string();
}

std::string AssetCatalog::settingsPath() const {
  return (fs::path(root_) / "settings.yaml").string();
}

std::vector<std::string> AssetCatalog::pictureNames() const {
  std::vector<std::string> names;
  for (auto& [name, path] : pictures_) names.push_back(name);
  return names;
}

std::string AssetCatalog::locate(const std::string& executablePath, const std::string& sourceAssets,
                                 const std::string& installedAssets) {
  std::error_code ec;
  if (const char* env = std::getenv("TEMPORA_ASSETS"); env && fs::is_directory(env, ec)) return env;
  // An installed binary sits in <prefix>/bin and its assets in <prefix>/share/tempora.
  fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  fs::path besideInstall = exe.parent_path().parent_path() / "share" / "tempora";
  if (fs::is_directory(besideInstall / "screens", ec)) return besideInstall.string();
  if (fs::is_directory(fs::path(sourceAssets) / "screens", ec)) return sourceAssets;
  return installedAssets;
}

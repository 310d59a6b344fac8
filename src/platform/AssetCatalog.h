#pragma once
// Finds the app's authored assets under one folder: screens/<Screen>.yaml, bank/, fonts/,
// pictures/ (SVG or PNG, found by file stem in any sub-folder) and sounds/ (WAV, by stem).

#include <map>
#include <optional>
#include <string>
#include <vector>

class AssetCatalog {
 public:
  explicit AssetCatalog(std::string root);

  const std::string& root() const { return root_; }
  std::optional<std::string> picturePath(const std::string& name) const;
  std::optional<std::string> soundPath(const std::string& name) const;
  std::string screenPath(const std::string& screen) const;
  std::string bankPath() const;
  // The notes in Spanish per tense that the viewer shows, beside the bank.
  std::string tenseNotesPath() const;
  std::string fontPath(const std::string& file) const;
  std::string settingsPath() const;
  std::vector<std::string> pictureNames() const;

  // The assets folder of this installation: next to the sources in a build tree, the
  // installed data folder otherwise, or TEMPORA_ASSETS when set.
  static std::string locate(const std::string& executablePath, const std::string& sourceAssets,
                            const std::string& installedAssets);

 private:
  std::string root_;
  std::map<std::string, std::string> pictures_;
  std::map<std::string, std::string> sounds_;
};

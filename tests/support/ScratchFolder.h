#pragma once
// A fresh temporary folder for a test, removed with everything in it however the test ends.
// `path` stays empty when the folder could not be made: tests assert on it first.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

struct ScratchFolder {
  // `prefix` starts the folder's name, so that a folder left by a killed run tells its test.
  explicit ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  // Never throws: a destructor that threw would end the whole test program.
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path path;
};

#pragma once
// A fresh folder of a benchmark's own for a preference store, removed afterwards. TMPDIR
// chooses the disk, and durable figures are only as durable as the disk under it: benchmarks
// that time commits run through BenchFolder::benchmarkMain, which names the folder in the
// report's context.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class BenchFolder {
 public:
  // `prefix` starts the folder's name.
  explicit BenchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder");
    path_ = pattern;
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // Where a store in this folder keeps its file.
  std::string storePath() const { return (path_ / "prefs.db").string(); }

  // The benchmark program's main, with the folder the stores are made in reported.
  static int benchmarkMain(int argc, char** argv) {
    benchmark::AddCustomContext("store folder", std::filesystem::temp_directory_path().string());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }

 private:
  std::filesystem::path path_;
};

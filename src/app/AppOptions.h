#pragma once
// The command line.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool drive = false;
  bool fullscreen = false;
  bool help = false;
  // The window: print the log's info lines too, not only its warnings and errors.
  bool verbose = false;
  // Drive mode: synthesize every utterance with the real engine (still playing nothing).
  bool speech = false;
  std::optional<std::string> checkBank;  // "" for the bundled bank
  std::optional<std::string> store;
  std::optional<unsigned> seed;
  int width = 1080, height = 1920;
  bool sizeGiven = false;
  std::string model = "Desktop";
  std::optional<std::string> now;
  std::optional<std::string> bank;
  std::optional<std::string> url;
  // When the process started, for the start-up figure in the log.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// Why a screen of w x h pixels cannot be drawn (each side 1 to kLargestScreenSide, which the
// renderer's buffers and textures hold), or nothing when it can. Shared by --screen and drive
// mode's resize.
constexpr int kLargestScreenSide = 16384;
std::optional<std::string> screenSizeProblem(long long w, long long h);

// Reads the arguments (without the program name); false with `error` set for bad ones.
bool parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);

extern const char* const kUsage;

// How long the app takes to start, beside the least the same start can cost (the floors in
// bench/floors), in one run: app and floor alternate, each timed from just before its process
// is spawned, and the medians and their ratio are printed.
//   headless first frame: `--drive`, `screenshot`, `quit` / floor_text drawing its line and
//                         writing the surface out (a BMP: the app's PNG costs more to encode)
//   --drive frame quit:   `--drive`, `frame`, `quit` / floor_text with no drawing
//   window first frame:   the log line "first frame shown" read on the child's standard error,
//                         under Xvfb / floor_window (a window, one clear, one present)
//   start_ratio [ROUNDS]   (default 9)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Spawns `argv` with `input` on its standard input; with `untilLine`, returns once the child
// wrote a line holding it to its standard error (then kills it), else once it exits.
double timeChild(const std::vector<std::string>& argv, const std::string& input,
                 const char* untilLine = nullptr) {
  int in[2], err[2];
  if (pipe(in) != 0 || pipe(err) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", args[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(err[1]);
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) std::exit(1);
  close(in[1]);
  double took = -1;
  std::string seen;
  char buf[4096];
  for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) {
    seen.append(buf, static_cast<std::size_t>(n));
    if (untilLine && seen.find(untilLine) != std::string::npos) {
      took = ms(Clock::now() - start);
      kill(pid, SIGTERM);
      break;
    }
  }
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!untilLine) {
    took = ms(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "%s failed:\n%s\n", args[0], seen.c_str());
      std::exit(1);
    }
  } else if (took < 0) {
    std::fprintf(stderr, "%s never showed a frame:\n%s\n", args[0], seen.c_str());
    std::exit(1);
  }
  return took;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Figure {
  const char* name;
  std::vector<std::string> app, floor;
  std::string input;
  const char* untilLine;
  double goal;
  std::vector<double> appMs, floorMs;
};

// A virtual X display for the window figures; empty when Xvfb is missing.
std::string startXvfb(pid_t& pid) {
  const std::string display = ":" + std::to_string(600 + getpid() % 300);
  std::vector<std::string> argv{"/usr/bin/Xvfb", display, "-screen", "0", "1280x1024x24",
                                "-nolisten", "tcp"};
  if (access(argv[0].c_str(), X_OK) != 0) return "";
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) return "";
  posix_spawn_file_actions_destroy(&actions);
  const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
  for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50000);
  usleep(200000);
  return display;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("start-ratio-" + std::to_string(getpid()));
  std::filesystem::create_directories(work / "home");
  setenv("HOME", (work / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (work / "home").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string font = std::string(TEMPORA_SOURCE_ASSETS) + "/fonts/OpenSans-Regular.ttf";
  const std::string store = (work / "store").string();
  const std::string shot = (work / "shot").string();

  std::vector<Figure> figures{
      {"headless first frame",
       {TEMPORA_BINARY, "--drive", "--store", store},
       {TEMPORA_FLOOR_TEXT, font, "--bmp", shot + ".bmp"},
       "screenshot " + shot + ".bmp\nquit\n", nullptr, 1.5, {}, {}},
      {"--drive frame quit",
       {TEMPORA_BINARY, "--drive", "--store", store},
       {TEMPORA_FLOOR_TEXT, font, "--no-draw"},
       "frame\nquit\n", nullptr, 1.5, {}, {}},
  };
  pid_t xvfb = 0;
  const std::string display = startXvfb(xvfb);
  if (!display.empty()) {
    setenv("DISPLAY", display.c_str(), 1);
    figures.push_back({"window first frame shown", {TEMPORA_BINARY}, {TEMPORA_FLOOR_WINDOW}, "",
                       "first frame shown", 1.25, {}, {}});
  } else {
    std::printf("Xvfb is missing: no window figure\n");
  }

  for (Figure& f : figures) {  // one untimed start each, so every figure starts warm
    timeChild(f.app, f.input, f.untilLine);
    timeChild(f.floor, "", f.untilLine);
  }
  for (int r = 0; r < rounds; ++r)
    for (Figure& f : figures) {
      if (r % 2) {
        f.floorMs.push_back(timeChild(f.floor, "", f.untilLine));
        f.appMs.push_back(timeChild(f.app, f.input, f.untilLine));
      } else {
        f.appMs.push_back(timeChild(f.app, f.input, f.untilLine));
        f.floorMs.push_back(timeChild(f.floor, "", f.untilLine));
      }
    }
  if (xvfb) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  std::filesystem::remove_all(work);

  double load[3] = {0, 0, 0};
  if (FILE* l = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(l, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(l);
  }
  std::printf("start-up, medians of %d alternating runs (load %.1f on %ld cores)\n", rounds,
              load[0], sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("%-26s %10s %10s %7s %6s\n", "figure", "app ms", "floor ms", "ratio", "goal");
  for (const Figure& f : figures) {
    const double a = median(f.appMs), b = median(f.floorMs);
    std::printf("%-26s %10.1f %10.1f %6.2fx %5.2fx%s\n", f.name, a, b, a / b, f.goal,
                a / b <= f.goal ? "" : "  (not met)");
  }
  return 0;
}

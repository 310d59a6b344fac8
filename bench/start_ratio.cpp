// How long the app takes to start, beside the least the same start can cost (the floors in
// bench/floors), in one run: app and floor alternate, each timed from just before its process
// is spawned, and the medians and their ratio are printed.
//   headless first frame: `--drive`, `screenshot`, `quit` / floor_text drawing its line and
//                         writing the surface out (a BMP: the app's PNG costs more to encode)
//   --drive frame quit:   `--drive`, `frame`, `quit` / floor_text with no drawing
//   window first frame:   the log line "first frame shown" read on the child's standard error
//                         (an info line: the app runs with --verbose), under Xvfb / floor_window (a
//                         window, one clear, one present)
//   start_ratio [ROUNDS [REPEATS]]   (default 9 rounds, 1 repeat): REPEATS runs in a row, each
//                                     with its own medians and ratios
// A process's start is the kernel's start time of it, which the clock read just before the
// spawn precedes only by the fork inside posix_spawn. /proc/PID/stat gives that start time in
// clock ticks (10 ms), too coarse to time a start of 10-20 ms by, so each run prints the mean
// distance between the two over all its spawns instead (a tick's rounding averages out over
// the spawns): well under a millisecond, within its error, next to figures of 10 ms and more.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double bootClockMs() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The kernel's start time of a process (it counts from boot, like CLOCK_BOOTTIME), in ms,
// rounded down to a clock tick; negative when /proc cannot tell.
double kernelStartMs(pid_t pid) {
  FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!f) return -1;
  char text[2048];
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[n] = 0;
  // The command's name may hold spaces and parentheses: the fields follow the last ')'.
  const char* at = std::strrchr(text, ')');
  if (!at) return -1;
  unsigned long long start = 0;
  // After the name: state (field 3) up to starttime (field 22).
  if (std::sscanf(
          at + 1,
          " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
          &start) != 1)
    return -1;
  return static_cast<double>(start) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How far the kernel's start time of each child came after the clock read before its spawn.
struct SpawnOffsets {
  double sum = 0, squares = 0, tick = 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  int count = 0;
  void add(double bootBefore, double kernelStart) {
    if (kernelStart < 0) return;
    // The start time is rounded down to its tick: on average it lies half a tick later.
    const double offset = kernelStart + tick / 2 - bootBefore;
    sum += offset;
    squares += offset * offset;
    ++count;
  }
  double mean() const { return count ? sum / count : 0; }
  // The mean's standard error: the tick's rounding spreads each offset over 10 ms.
  double error() const {
    if (count < 2) return 0;
    const double variance = (squares - sum * sum / count) / (count - 1);
    return std::sqrt(std::max(0.0, variance) / count);
  }
};
SpawnOffsets spawnOffsets;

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
  const double bootBefore = bootClockMs();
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
  // Until it is waited for, an ended child keeps its /proc entry.
  spawnOffsets.add(bootBefore, kernelStartMs(pid));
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
  std::vector<std::string> argv{"/usr/bin/Xvfb", display,     "-screen", "0",
                                "1280x1024x24",  "-nolisten", "tcp"};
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

// One run's medians and ratios, with the load it ran under.
void printRun(const std::vector<Figure>& figures, int rounds, int run, int repeats) {
  double load[3] = {0, 0, 0};
  if (FILE* l = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(l, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(l);
  }
  if (repeats > 1) std::printf("run %d of %d: ", run, repeats);
  std::printf("start-up, medians of %d alternating runs (load %.1f on %ld cores)\n", rounds,
              load[0], sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("%-26s %10s %10s %7s %6s\n", "figure", "app ms", "floor ms", "ratio", "goal");
  for (const Figure& f : figures) {
    const double a = median(f.appMs), b = median(f.floorMs);
    std::printf("%-26s %10.1f %10.1f %6.2fx %5.2fx%s\n", f.name, a, b, a / b, f.goal,
                a / b <= f.goal ? "" : "  (not met)");
  }
  if (spawnOffsets.count)
    std::printf("kernel start time after the timer's start: %.2f +- %.2f ms (mean of %d spawns)\n",
                spawnOffsets.mean(), spawnOffsets.error(), spawnOffsets.count);
  std::fflush(stdout);
}

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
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
       "screenshot " + shot + ".bmp\nquit\n",
       nullptr,
       1.5,
       {},
       {}},
      {"--drive frame quit",
       {TEMPORA_BINARY, "--drive", "--store", store},
       {TEMPORA_FLOOR_TEXT, font, "--no-draw"},
       "frame\nquit\n",
       nullptr,
       1.5,
       {},
       {}},
  };
  pid_t xvfb = 0;
  const std::string display = startXvfb(xvfb);
  if (!display.empty()) {
    setenv("DISPLAY", display.c_str(), 1);
    figures.push_back({"window first frame shown",
                       {TEMPORA_BINARY, "--verbose"},
                       {TEMPORA_FLOOR_WINDOW},
                       "",
                       "first frame shown",
                       1.25,
                       {},
                       {}});
  } else {
    std::printf("Xvfb is missing: no window figure\n");
  }

  for (Figure& f : figures) {  // one untimed start each, so every figure starts warm
    timeChild(f.app, f.input, f.untilLine);
    timeChild(f.floor, "", f.untilLine);
  }
  for (int run = 1; run <= repeats; ++run) {
    spawnOffsets = SpawnOffsets{};
    for (Figure& f : figures) {
      f.appMs.clear();
      f.floorMs.clear();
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
    printRun(figures, rounds, run, repeats);
  }
  if (xvfb) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  std::filesystem::remove_all(work);

  return 0;
}

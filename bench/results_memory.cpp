// What opening the results screen again and again costs in memory: a drive session over a
// store of RECORDS results (default 100,000) opens the screen OPENS times (default 10), going
// home in between, and prints the resident memory after each opening. A screen that gives
// back what it took stays flat after its first openings.
//   build/bench/results_memory [RECORDS] [OPENS]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/BenchFolder.h"
#include "support/DriveClient.h"
#include "support/StoredResults.h"

namespace {

// A line of /proc/PID/status in kB ("VmRSS", "VmHWM").
long statusKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int opens = argc > 2 ? std::atoi(argv[2]) : 10;
  BenchFolder folder("results-memory");
  writeStoredResults(folder.storePath(), records);
  const std::string dir = folder.storePath().substr(0, folder.storePath().rfind('/'));

  DriveClient app({"--store", dir});
  app.send("frame");  // started: the home screen is up
  const long start = statusKb(app.pid(), "VmRSS");
  std::printf("results screen opened %d times over %d records; resident memory in kB\n", opens,
              records);
  std::printf("home screen: %ld\n", start);
  long first = 0, second = 0, last = 0;
  for (int i = 1; i <= opens; ++i) {
    if (app.send("tap @openResults") != "ok" || app.value("scene") != "\"Results\"") {
      std::fprintf(stderr, "the results screen did not open\n");
      return 1;
    }
    app.send("frame");
    app.send("tap @goHome");
    app.send("frame");
    last = statusKb(app.pid(), "VmRSS");
    if (i == 1) first = last;
    if (i == 2) second = last;
    std::printf("after opening %2d: %ld\n", i, last);
  }
  // The first two openings also grow the allocator's pools, which it keeps for the next ones:
  // what each later opening costs is the steady state.
  std::printf(
      "first opening %+ld kB, second %+ld kB, each later one %+.1f kB on average; "
      "peak %ld kB\n",
      first - start, second - first,
      opens > 2 ? static_cast<double>(last - second) / (opens - 2) : 0.0,
      statusKb(app.pid(), "VmHWM"));
  return app.quit();
}

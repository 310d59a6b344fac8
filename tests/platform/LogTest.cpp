// The log's levels: a recording keeps each line's level and passes it on unchanged, and the
// window's log prints warnings and errors always, info lines only when asked to (--verbose).

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/SdlLog.h"

namespace {

using Line = std::pair<std::string, std::string>;

void writeOneOfEach(Log& log) {
  log.info("the screen's size");
  log.warning("speech is off");
  log.error("a file cannot be read");
}

// What reaches SDL's log output while it lives, with SDL's priority.
struct SdlOutput {
  SdlOutput() {
    SDL_LogGetOutputFunction(&previous, &previousData);
    SDL_LogSetOutputFunction(
        [](void* self, int, SDL_LogPriority priority, const char* message) {
          static_cast<SdlOutput*>(self)->said.emplace_back(priority, message);
        },
        this);
  }
  ~SdlOutput() { SDL_LogSetOutputFunction(previous, previousData); }
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  std::vector<std::pair<SDL_LogPriority, std::string>> said;
  SDL_LogOutputFunction previous = nullptr;
  void* previousData = nullptr;
};

}  // namespace

TEST(Log, ARecordingKeepsEveryLevelAndPassesItOnUnchanged) {
  RecordingLog early;
  writeOneOfEach(early);
  const std::vector<Line> expected = {{"info", "the screen's size"},
                                      {"warning", "speech is off"},
                                      {"error", "a file cannot be read"}};
  EXPECT_EQ(early.lines, expected);

  RecordingLog main;
  early.passOn(main);
  EXPECT_EQ(main.lines, expected);
  EXPECT_TRUE(early.lines.empty()) << "each line is passed on once";
}

TEST(Log, TheWindowPrintsInfoLinesOnlyWhenVerbose) {
  using Said = std::vector<std::pair<SDL_LogPriority, std::string>>;
  const Said quiet = {{SDL_LOG_PRIORITY_WARN, "speech is off"},
                      {SDL_LOG_PRIORITY_ERROR, "a file cannot be read"}};
  const Said verbose = {{SDL_LOG_PRIORITY_INFO, "the screen's size"},
                        {SDL_LOG_PRIORITY_WARN, "speech is off"},
                        {SDL_LOG_PRIORITY_ERROR, "a file cannot be read"}};
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "--verbose" : "quiet");
    SdlOutput output;
    SdlLog log(asked);
    writeOneOfEach(log);
    EXPECT_EQ(output.said, asked ? verbose : quiet);
  }
}

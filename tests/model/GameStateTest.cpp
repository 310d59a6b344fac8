// The one game state of the process: made on first use, never replaced by a second one.

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "platform/Log.h"

namespace {

// Collects the process log's lines for the life of a test.
struct CapturedLog {
  CapturedLog() { setProcessLog(&log); }
  ~CapturedLog() { setProcessLog(nullptr); }
  RecordingLog log;
};

}  // namespace

TEST(GameState, EveryReadOfTheInstanceGivesTheSameObjectAndLogsNothingMore) {
  GameState& first = GameState::Instance();
  CapturedLog captured;
  EXPECT_EQ(&GameState::Instance(), &first);
  EXPECT_TRUE(captured.log.lines.empty());
}

TEST(GameState, ASecondOneLogsTheErrorAndLeavesTheInstanceAlone) {
  GameState& instance = GameState::Instance();
  instance.NumVerbos = 12;
  CapturedLog captured;
  {
    GameState second;
    using Line = std::pair<std::string, std::string>;
    EXPECT_EQ(captured.log.lines,
              (std::vector<Line>{
                  {"error", "Cannot have two instances of singleton. Self destruction in 3..."}}));
    EXPECT_EQ(&GameState::Instance(), &instance);
    // Its own properties start from the initial values.
    EXPECT_EQ(second.ActiveUserVerb, 0);
    EXPECT_EQ(second.VerbSelected.verbo, "");
    EXPECT_EQ(second.VerbSelected.tiempos, nullptr);
    EXPECT_EQ(second.TypeEntrenamiento, 0);
    EXPECT_EQ(second.TiempoSeleccionado, 0);
    EXPECT_EQ(second.NumVerbos, 0);
    EXPECT_FALSE(second.TypeExamen);
    EXPECT_FALSE(second.PreguntasExamen.has_value());
  }
  // Dropping the unused one leaves the instance registered, values and all.
  EXPECT_EQ(&GameState::Instance(), &instance);
  EXPECT_EQ(GameState::Instance().NumVerbos, 12);
  EXPECT_EQ(captured.log.lines.size(), 1u);
  instance.NumVerbos = 0;
}

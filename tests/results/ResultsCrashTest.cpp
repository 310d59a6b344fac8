// Marking tests in a loop through the real test screen while the process is killed with
// SIGKILL at random moments: the history never has a gap, a half-written record or an
// unreadable store.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "app/AppContext.h"
#include "model/ConjugationLine.h"
#include "model/GameState.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "test/TestSceneScript.h"

namespace fs = std::filesystem;

namespace {

// The test marked into slot k has k % 21 right items, so every slot's record is known.
std::string recordFor(int k) {
  return std::to_string(k % 21) + ",600,05/03/2021 18:42";
}

[[noreturn]] void markUntilKilled(const std::string& path) {
  RecordingLog log;
  setProcessLog(&log);
  AppContext context(TEMPORA_SOURCE_ASSETS, std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml",
                     PublisherSettings{"https://tempora-app.example/"});
  PreferenceStore store(path, log);
  ScriptedRandom random;
  FixedClock clock{LocalTime{2021, 3, 5, 18, 42, 0}};
  RecordingSoundPlayer sound;
  RecordingBrowser browser;
  FixedDevice device{"Desktop", 1080, 1920};
  RecordingDisplay display;
  Runtime runtime(
      RuntimeServices{&random, &clock, &log, &sound, &browser, &device, &display, &store},
      context.screens);

  std::vector<PreguntaExamen> questions;
  for (const Verbo& v : context.bank.verbos)
    for (const Conjugacion& c : v.tenses())
      for (const std::string& line : c.tiempos)
        if (line.size() >= 3 && questions.size() < 20)
          questions.push_back({c.forma, v.verbo, line});
  GameState& game = GameState::Instance();
  for (;;) {
    log.lines.clear();
    const int right = store.getInt("lastIndex", 0) % 21;
    game.PreguntasExamen = questions;
    game.TiempoSeleccionado = 600;
    runtime.openScreen("TestScene");
    runtime.applyPendingScreen();
    TestSceneScript* test = runtime.root("Canvas")->get<TestSceneScript>();
    for (int i = 0; i < 20; ++i) {
      const std::string form = DisplayForm(SplitConjugationLine(questions[i].info).verbo);
      test->campoInput->setText(i < right ? form : "");
      if (i < 19) test->nextPregunta();
    }
    test->corregirConfirmado();
  }
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "results-crash-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    if (!path.empty()) fs::remove_all(path);
  }
  fs::path path;
};

TEST(ResultsCrashTest, KilledWhileMarkingNeverLeavesAGapOrATornRecord) {
  const ScratchFolder dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string path = (dir.path / "prefs.db").string();

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Long enough for the screen library and bank to load and a few tests to be marked.
  std::uniform_int_distribution<int> delayMs(40, 160);
  SCOPED_TRACE("seed " + std::to_string(seed));

  constexpr int kKills = 40;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int kills = 0;
  int lastSeen = 0;
  while (kills < kKills && std::chrono::steady_clock::now() < deadline) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) markUntilKilled(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the marking process stopped on its own";
    ++kills;

    RecordingLog log;
    PreferenceStore store(path, log);
    ASSERT_FALSE(store.setAsidePath()) << "the store was found damaged after kill " << kills;
    const int last = store.getInt("lastIndex", 0);
    ASSERT_GE(last, lastSeen) << "a marked test was lost after kill " << kills;
    lastSeen = last;
    for (int k = 0; k < last; ++k)
      ASSERT_EQ(store.getString(std::to_string(k), "vacio"), recordFor(k))
          << "slot " << k << " after kill " << kills;
    ASSERT_FALSE(store.hasKey(std::to_string(last))) << "after kill " << kills;
    ASSERT_EQ(store.all().size(), static_cast<size_t>(last) + (last > 0 ? 1 : 0));
  }
  std::cout << "the history survived " << kills << " kills while marking, " << lastSeen
            << " tests marked (seed " << seed << ")\n";
  EXPECT_EQ(kills, kKills);
  EXPECT_GT(lastSeen, 0) << "no test was ever marked: the kills came too early to tell";
}

}  // namespace

// Marking tests in a loop through the real test screen while the process is killed with
// SIGKILL at random moments: the history never has a gap, a half-written record or an
// unreadable store.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppContext.h"
#include "model/AppState.h"
#include "model/ConjugationLine.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "support/CrashLoop.h"
#include "timedtest/TimedTest.h"

namespace {

// The test marked into slot k has k % 21 right items, so every slot's record is known.
std::string recordFor(int k) {
  return std::to_string(k % 21) + ",600,05/03/2021 18:42";
}

[[noreturn]] void markUntilKilled(const std::string& path, const std::function<void()>& committed) {
  RecordingLog log;
  AppContext context(TEMPORA_SOURCE_ASSETS, std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml",
                     PublisherSettings{"https://tempora-app.example/"});
  ScriptedRandom random;
  FixedClock clock{LocalTime{2021, 3, 5, 18, 42, 0}};
  RecordingSoundPlayer sound;
  RecordingBrowser browser;
  FixedDevice device{"Desktop", 1080, 1920};
  RecordingDisplay display;
  App app(context, AppServices{random, clock, log, sound, browser, device, display, nullptr, path});
  Runtime& runtime = app.runtime();
  PreferenceStore& store = app.store();

  std::vector<Question> questions;
  for (const Verb& v : context.bank.verbs)
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines)
        if (!IsPlaceholderLine(line) && questions.size() < 20)
          questions.push_back({c.tense, v.name, line});
  AppState& state = app.state();
  for (;;) {
    log.lines.clear();
    const int right = store.getInt("lastIndex", 0) % 21;
    state.questionPool = questions;
    state.testSeconds = 600;
    runtime.openScreen("TimedTest");
    runtime.applyPendingScreen();
    TimedTest* test = runtime.root("Canvas")->get<TimedTest>();
    for (int i = 0; i < 20; ++i) {
      const std::string form = DisplayForm(SplitConjugationLine(questions[i].line).verbPart);
      test->answerField->setText(i < right ? form : "");
      if (i < 19) test->nextItem();
    }
    test->handIn();  // appends the test's record before it returns
    committed();
  }
}

TEST(ResultsCrashTest, KilledWhileMarkingNeverLeavesAGapOrATornRecord) {
  const CrashLoop loop{.name = "the history",
                       .kills = 40,
                       .timeLimit = std::chrono::seconds(30),
                       // After the first test of a life is marked: a few more, or one half
                       // written.
                       .minDelayMs = 0,
                       .maxDelayMs = 40,
                       .recordFor = recordFor};
  CrashLoop::Outcome outcome;
  ASSERT_NO_FATAL_FAILURE(outcome = loop.run(markUntilKilled));
  // A loaded machine may run out of time first; every kill it made still found new records.
  EXPECT_GE(outcome.kills, 5);
}

}  // namespace

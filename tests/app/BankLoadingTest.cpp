// The bank read on a thread of its own while the app starts: the home screen is built without
// it, every other screen shows what a bank read at once shows, and whatever stops the reading
// reaches the main thread as the same error, said in the start-up log.

#include <gtest/gtest.h>

#include <future>
#include <new>

#include "app/BankLoading.h"
#include "app/DriveView.h"
#include "model/BankLoadError.h"
#include "model/BankLoader.h"
#include "support/TestApp.h"

namespace {

const std::string kAssets = TEMPORA_SOURCE_ASSETS;
const std::string kBank = kAssets + "/bank/verbs.yaml";
const std::string kNotes = kAssets + "/bank/notes.yaml";

// A reading of the real files that waits until the test lets it go.
struct HeldBackLoading {
  std::promise<void> release;
  std::unique_ptr<BankLoading> loading =
      std::make_unique<BankLoading>([gate = release.get_future().share()] {
        gate.wait();
        return readBankAndNotes(kBank, kNotes);
      });
};

// The process log while a context is made: the log start-up says things in.
struct StartLog {
  StartLog() { setProcessLog(&log); }
  ~StartLog() { setProcessLog(nullptr); }
  RecordingLog log;
};

}  // namespace

TEST(BankLoading, TheHomeScreenOpensWhileTheBankIsReadAndEveryScreenThenShowsTheSameAsAtOnce) {
  HeldBackLoading held;
  TestApp started(std::move(held.loading));
  ASSERT_TRUE(started.app.start());
  const std::string homeWhileReading = driveview::tree(started.runtime);
  EXPECT_TRUE(started.context.bank.verbs.empty());
  held.release.set_value();
  started.context.awaitBank();
  started.context.awaitBank();  // the second wait returns at once

  TestApp atOnce;
  ASSERT_TRUE(atOnce.app.start());
  EXPECT_EQ(homeWhileReading, driveview::tree(atOnce.runtime));
  ASSERT_EQ(started.context.bank.verbs.size(), atOnce.context.bank.verbs.size());
  EXPECT_EQ(started.context.tenseNotes.notes.size(), atOnce.context.tenseNotes.notes.size());
  for (const char* screen : {"ReferenceGroups", "VerbTensePicker", "TestDuration", "Results"}) {
    SCOPED_TRACE(screen);
    started.open(screen);
    atOnce.open(screen);
    EXPECT_EQ(driveview::tree(started.runtime), driveview::tree(atOnce.runtime));
  }
}

TEST(BankLoading, WhatStopsTheReadingReachesTheMainThread) {
  const std::string brokenBank = "verbs: [unclosed\n  - {\n";
  std::string refusal;
  try {
    parseBank(brokenBank, "broken.yaml");
  } catch (const BankLoadError& e) {
    refusal = e.what();
  }
  ASSERT_EQ(refusal.rfind("broken.yaml:2: ", 0), 0u) << refusal;

  struct Case {
    const char* name;
    std::function<LoadedBank()> load;
    std::string bankError;          // what awaitBank throws; "" when it returns
    std::vector<std::string> said;  // the start-up log's error lines
    bool notesRead;
  };
  const std::vector<Case> cases = {
      {"a refused bank",
       [&] {
         LoadedBank loaded = readBankAndNotes(kBank, kNotes);
         loaded.bankFailure = std::make_exception_ptr(BankLoadError(refusal));
         return loaded;
       },
       refusal,
       {"Cannot load the verb bank: " + refusal},
       false},
      {"unreadable notes",
       [] {
         LoadedBank loaded = readBankAndNotes(kBank, kNotes);
         loaded.notes = {};
         loaded.notesFailure = std::make_exception_ptr(BankLoadError("notes.yaml:3: broken"));
         return loaded;
       },
       "",
       {"No se pueden leer las notas de los tiempos: notes.yaml:3: broken"},
       false},
      {"a missing bank file",
       [] { return readBankAndNotes(kAssets + "/bank/none.yaml", kNotes); },
       kAssets + "/bank/none.yaml:1: cannot open the file",
       {"Cannot load the verb bank: " + kAssets + "/bank/none.yaml:1: cannot open the file"},
       false},
      {"both files read", [] { return readBankAndNotes(kBank, kNotes); }, "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLog start;
    AppContext context(AssetCatalog(kAssets), std::make_unique<BankLoading>(c.load),
                       PublisherSettings{});
    RecordingLog later;  // the app's own log, once it runs
    setProcessLog(&later);
    EXPECT_EQ(context.awaitBankOrSayWhy(), c.bankError.empty());
    std::vector<std::string> said;
    for (auto& [level, line] : start.log.lines)
      if (level == "error") said.push_back(line);
    EXPECT_EQ(said, c.said);
    EXPECT_TRUE(later.lines.empty());
    if (c.bankError.empty()) {
      EXPECT_GT(context.bank.verbs.size(), 100u);
      EXPECT_EQ(!context.tenseNotes.notes.empty(), c.notesRead);
      continue;
    }
    // A refusal stays: asking again never hands over an empty bank.
    for (int time = 0; time < 2; ++time) {
      try {
        context.awaitBank();
        ADD_FAILURE() << "an empty bank was handed over";
      } catch (const BankLoadError& e) {
        EXPECT_EQ(e.what(), c.bankError);
      }
    }
  }
}

// Anything else thrown on the reading thread (memory running out) reaches the main thread
// instead of ending the process from the other one.
TEST(BankLoading, AnythingElseThrownWhileReadingIsThrownWhereTheBankIsAwaited) {
  AppContext context(AssetCatalog(kAssets),
                     std::make_unique<BankLoading>([]() -> LoadedBank { throw std::bad_alloc(); }),
                     PublisherSettings{});
  EXPECT_THROW(context.awaitBank(), std::bad_alloc);
}

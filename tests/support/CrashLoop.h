#pragma once
// Crash-safety harness for writers that append numbered records to a preference store: slot
// "0", "1", ... each holding a known text, and "lastIndex" counting them. A forked child runs
// the writer until it is killed with SIGKILL at a random moment; after each kill the parent
// reopens the store and checks that it opens undamaged, that no committed record was lost and
// that no half-written one stayed. The loop stops after the wanted number of kills or when its
// time runs out, and prints what the store survived.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/ScratchFolder.h"

struct CrashLoop {
  std::string name;                    // who survived, in the printed figures
  int kills = 30;                      // kills the store has to survive
  std::chrono::seconds timeLimit{10};  // the loop ends here even short of its kills
  int minDelayMs = 1;                  // how long the writer runs before each kill
  int maxDelayMs = 30;
  std::function<std::string(int)> recordFor;  // the text the writer puts in slot k

  struct Outcome {
    int kills = 0;
    int records = 0;  // records committed when the last kill came
  };

  // Runs `writer(storePath)` in a child process until killed, again and again. Call it
  // inside ASSERT_NO_FATAL_FAILURE: a failed check ends the loop.
  Outcome run(const std::function<void(const std::string& storePath)>& writer) const {
    Outcome outcome;
    loop(writer, outcome);
    return outcome;
  }

 private:
  void loop(const std::function<void(const std::string&)>& writer, Outcome& outcome) const {
    const ScratchFolder dir("crash-loop");
    ASSERT_FALSE(dir.path.empty());
    const std::string path = (dir.path / "prefs.db").string();

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(minDelayMs, maxDelayMs);
    SCOPED_TRACE("seed " + std::to_string(seed));

    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    while (outcome.kills < kills && std::chrono::steady_clock::now() < deadline) {
      ASSERT_NO_FATAL_FAILURE(killOnce(writer, path, std::chrono::milliseconds(delayMs(random))));
      ++outcome.kills;
      ASSERT_NO_FATAL_FAILURE(checkRecords(path, outcome));
    }
    std::cout << name << " survived " << outcome.kills << " kills of its writer, "
              << outcome.records << " records committed (seed " << seed << ")\n";
  }

  static void killOnce(const std::function<void(const std::string&)>& writer,
                       const std::string& path, std::chrono::milliseconds delay) {
    // The parent holds no connection across fork: the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      writer(path);
      _exit(0);  // a writer that returns is caught below as one that stopped on its own
    }
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
  }

  void checkRecords(const std::string& path, Outcome& outcome) const {
    const int kill = outcome.kills;
    RecordingLog log;
    PreferenceStore store(path, log);
    ASSERT_FALSE(store.setAsidePath()) << "the store was found damaged after kill " << kill;
    const int last = store.getInt("lastIndex", 0);
    // A committed append is never lost by a later kill.
    ASSERT_GE(last, outcome.records) << "a committed record was lost after kill " << kill;
    outcome.records = last;
    for (int k = 0; k < last; ++k)
      ASSERT_EQ(store.getString(std::to_string(k), "vacio"), recordFor(k))
          << "slot " << k << " after kill " << kill;
    ASSERT_FALSE(store.hasKey(std::to_string(last))) << "after kill " << kill;
    ASSERT_EQ(store.all().size(), static_cast<size_t>(last) + (last > 0 ? 1 : 0));
  }
};

#pragma once
// Crash-safety harness for writers that append numbered records to a preference store: slot
// "0", "1", ... each holding a known text, and "lastIndex" counting them. A forked child runs
// the writer until it is killed with SIGKILL at a random moment; after each kill the parent
// reopens the store and checks that it opens undamaged, that no committed record was lost and
// that no half-written one stayed. Each kill comes only once the writer has said that it
// committed a record in that life, after a further short random delay, so that a slow machine
// (a sanitizer build) still kills writers in the middle of their work and every kill finds new
// records. The loop stops after the wanted number of kills or when its time runs out, and
// prints what the store survived.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
  int minDelayMs = 0;  // how long the writer runs on after its first commit of a life
  int maxDelayMs = 30;
  std::function<std::string(int)> recordFor;  // the text the writer puts in slot k

  struct Outcome {
    int kills = 0;
    int records = 0;  // records committed when the last kill came
  };

  // The writer: works on the store at `storePath` for ever, calling `committed()` after each
  // record it committed.
  using Writer =
      std::function<void(const std::string& storePath, const std::function<void()>& committed)>;

  // Runs the writer in a child process until killed, again and again. Call it inside
  // ASSERT_NO_FATAL_FAILURE: a failed check ends the loop.
  Outcome run(const Writer& writer) const {
    Outcome outcome;
    loop(writer, outcome);
    return outcome;
  }

 private:
  void loop(const Writer& writer, Outcome& outcome) const {
    const ScratchFolder dir("crash-loop");
    ASSERT_FALSE(dir.path.empty());
    const std::string path = (dir.path / "prefs.db").string();

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(minDelayMs, maxDelayMs);
    SCOPED_TRACE("seed " + std::to_string(seed));

    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    while (outcome.kills < kills && std::chrono::steady_clock::now() < deadline) {
      ASSERT_NO_FATAL_FAILURE(
          // Each life has the whole time limit to commit its first record.
          killOnce(writer, path, std::chrono::milliseconds(delayMs(random)),
                   std::chrono::steady_clock::now() + timeLimit));
      ++outcome.kills;
      ASSERT_NO_FATAL_FAILURE(checkRecords(path, outcome));
    }
    std::cout << name << " survived " << outcome.kills << " kills of its writer, "
              << outcome.records << " records committed (seed " << seed << ")\n";
  }

  static void killOnce(const Writer& writer, const std::string& path,
                       std::chrono::milliseconds delay,
                       std::chrono::steady_clock::time_point deadline) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    // The parent holds no connection across fork: the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      writer(path, [fd = progress[1]] {
        const char done = 1;
        (void)!write(fd, &done, 1);
      });
      _exit(0);  // a writer that returns is caught below as one that stopped on its own
    }
    close(progress[1]);
    const bool committed = waitForCommit(progress[0], deadline);
    if (committed) std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(progress[0]);
    ASSERT_TRUE(committed) << "the writer committed no record before the time ran out";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
  }

  // True once the child has reported a commit; false when the deadline passed first.
  static bool waitForCommit(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      const int ready = poll(&p, 1, static_cast<int>(left.count()));
      if (ready > 0) {
        char byte = 0;
        return read(fd, &byte, 1) == 1;
      }
      if (ready < 0 && errno != EINTR) return false;
    }
  }

  void checkRecords(const std::string& path, Outcome& outcome) const {
    const int kill = outcome.kills;
    RecordingLog log;
    PreferenceStore store(path, log);
    ASSERT_FALSE(store.setAsidePath()) << "the store was found damaged after kill " << kill;
    const int last = store.getInt("lastIndex", 0);
    // A committed append is never lost by a later kill, and the writer committed at least one
    // in the life that was just killed.
    ASSERT_GT(last, outcome.records)
        << "no new record, or a committed one lost, after kill " << kill;
    outcome.records = last;
    for (int k = 0; k < last; ++k)
      ASSERT_EQ(store.getString(std::to_string(k), "vacio"), recordFor(k))
          << "slot " << k << " after kill " << kill;
    ASSERT_FALSE(store.hasKey(std::to_string(last))) << "after kill " << kill;
    ASSERT_EQ(store.all().size(), static_cast<size_t>(last) + (last > 0 ? 1 : 0));
  }
};

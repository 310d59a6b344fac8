#pragma once
// The verb bank and the tense notes read on a thread of their own, so that meanwhile the
// process opens its store, builds its home screen and starts its window. The thread touches
// only what it reads into: it logs nothing and calls no SDL; whatever went wrong waits in the
// result until the thread that takes it says so. Where the build has no threads (or none can
// be started), the files are read when the result is taken.

#include <exception>
#include <functional>
#include <string>
#include <thread>

#include "model/TenseNotes.h"
#include "model/VerbBank.h"

struct LoadedBank {
  VerbBank bank;
  TenseNotes notes;
  // What stopped each file's reading (a BankLoadError for a refused file); null when it was read.
  std::exception_ptr bankFailure;
  std::exception_ptr notesFailure;
};

// Reads both files now, the bank through its cache in `cacheDir` ("" for none); their failures
// go into the result, the notes are read even when the bank is refused.
LoadedBank readBankAndNotes(const std::string& bankPath, const std::string& notesPath,
                            const std::string& cacheDir = "");

// The user's folder for what the app can always make again ($XDG_CACHE_HOME/tempora or
// ~/.cache/tempora); "" where there is none (a browser page).
std::string userCacheFolder();

class BankLoading {
 public:
  using Load = std::function<LoadedBank()>;
  BankLoading(const std::string& bankPath, const std::string& notesPath,
              const std::string& cacheDir = "");
  // Runs `load` instead of reading the files (a test holds it back to show who waits for it).
  explicit BankLoading(Load load);
  ~BankLoading();
  BankLoading(const BankLoading&) = delete;
  BankLoading& operator=(const BankLoading&) = delete;

  // Waits until the reading is done and hands its result over (once).
  LoadedBank take();

 private:
  Load load_;
  LoadedBank result_;
  std::thread worker_;
};

#include "app/BankLoading.h"

#include <cstdlib>
#include <system_error>

#include "model/BankLoaderCache.h"

// A WebAssembly page without shared memory has no second thread to read on.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TEMPORA_BANK_THREAD 0
#else
#define TEMPORA_BANK_THREAD 1
#endif

LoadedBank readBankAndNotes(const std::string& bankPath, const std::string& notesPath,
                            const std::string& cacheDir) {
  LoadedBank loaded;
  try {
    loaded.bank = loadBankCached(bankPath, cacheDir);
  } catch (...) {
    loaded.bankFailure = std::current_exception();
  }
  try {
    loaded.notes = loadTenseNotes(notesPath);
  } catch (...) {
    loaded.notesFailure = std::current_exception();
  }
  return loaded;
}

std::string userCacheFolder() {
#ifdef __EMSCRIPTEN__
  return "";
#else
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/tempora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.cache/tempora";
  return "";
#endif
}

BankLoading::BankLoading(const std::string& bankPath, const std::string& notesPath,
                         const std::string& cacheDir)
    : BankLoading(Load([bankPath, notesPath, cacheDir] {
        return readBankAndNotes(bankPath, notesPath, cacheDir);
      })) {}

BankLoading::BankLoading(Load load) : load_(std::move(load)) {
#if TEMPORA_BANK_THREAD
  // `load_` catches what the files throw; anything else (memory running out) is kept as well,
  // so that it reaches the main thread instead of ending the process from this one.
  try {
    worker_ = std::thread([this] {
      try {
        result_ = load_();
      } catch (...) {
        result_.bankFailure = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had (a process at its limit): the files are read when first needed.
  }
#endif
}

BankLoading::~BankLoading() {
  if (worker_.joinable()) worker_.join();
}

LoadedBank BankLoading::take() {
  if (worker_.joinable())
    worker_.join();
  else if (load_)
    result_ = load_();
  load_ = nullptr;
  return std::move(result_);
}

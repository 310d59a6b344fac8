#include "app/BankLoading.h"

#include "model/BankLoader.h"

// A WebAssembly page without shared memory has no second thread to read on.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TEMPORA_BANK_THREAD 0
#else
#define TEMPORA_BANK_THREAD 1
#endif

LoadedBank readBankAndNotes(const std::string& bankPath, const std::string& notesPath) {
  LoadedBank loaded;
  try {
    loaded.bank = loadBank(bankPath);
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

BankLoading::BankLoading(const std::string& bankPath, const std::string& notesPath)
    : BankLoading(Load([bankPath, notesPath] { return readBankAndNotes(bankPath, notesPath); })) {}

BankLoading::BankLoading(Load load) : load_(std::move(load)) {
#if TEMPORA_BANK_THREAD
  // `load_` catches what the files throw; anything else (memory running out) is kept as well,
  // so that it reaches the main thread instead of ending the process from this one.
  worker_ = std::thread([this] {
    try {
      result_ = load_();
    } catch (...) {
      result_.bankFailure = std::current_exception();
    }
  });
#endif
}

BankLoading::~BankLoading() {
  if (worker_.joinable()) worker_.join();
}

LoadedBank BankLoading::take() {
#if TEMPORA_BANK_THREAD
  if (worker_.joinable()) worker_.join();
#else
  if (load_) result_ = load_();
  load_ = nullptr;
#endif
  return std::move(result_);
}

#pragma once
// Everything the app loads once at start-up and shares for the life of the process: the assets,
// the verb bank, the component types, the layout loader and the screens.

#include <memory>
#include <string>

#include "app/BankLoading.h"
#include "model/TenseNotes.h"
#include "model/VerbBank.h"
#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "platform/ScreenLibrary.h"
#include "shell/PublisherSettings.h"

class Log;

class AppContext {
 public:
  // Reads the bank and the notes before it returns. Throws BankLoadError when the bank cannot
  // be read.
  AppContext(const std::string& assetsDir, const std::string& bankPath, PublisherSettings settings);
  // Takes over a reading of the bank and the notes already under way: `bank` and `tenseNotes` hold
  // what it read once awaitBank() has returned. Until then only the home screen, which shows
  // neither, may be built.
  AppContext(AssetCatalog assets, std::unique_ptr<BankLoading> loading, PublisherSettings settings);

  // Waits for the reading (at once when it is done). Throws BankLoadError when the bank was
  // refused; trouble with the notes goes to the log the process had when this context was made.
  void awaitBank();
  // The same for start-up: without its verbs the app has nothing sound to show, so a refused
  // bank is said (in that log and on standard error) and gives false.
  bool awaitBankOrSayWhy();

  AssetCatalog assets;
  VerbBank bank;
  // The viewer's notes per tense, from bank/notes.yaml beside the bundled bank; empty (and
  // said in the log) when that file is missing or broken: the tables show without them.
  TenseNotes tenseNotes;
  PublisherSettings settings;
  ComponentRegistry registry;
  LayoutLoader loader;
  ScreenLibrary screens;

 private:
  void adopt(LoadedBank loaded);

  Log& startLog_;
  std::unique_ptr<BankLoading> loading_;
  std::exception_ptr bankFailure_;
};

// The publisher's web address from assets/settings.yaml (empty when the file lacks it).
PublisherSettings loadPublisherSettings(const AssetCatalog& assets);

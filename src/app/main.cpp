// Tempora: start-up. Finds the assets and starts reading the verb bank on a thread of its own,
// then, while it is read, the settings, the store and the home screen, and runs the app in its
// window or in drive mode (each waits for the bank before its first frame or answer), or
// checks the bank.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/BankLoading.h"
#include "app/DriveMode.h"
#include "app/Screenshot.h"
#include "app/WindowMode.h"
#include "model/BankChecker.h"
#include "model/TenseNotes.h"
#include "platform/AssetCatalog.h"

// What the process leaves for its exit to take back, reachable from here so that a leak
// checker does not count it lost.
AppContext* leftToTheProcess = nullptr;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions options;
  std::string error;
  if (!parseAppOptions(args, options, error)) {
    std::cerr << "tempora: " << error << "\n" << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  std::string assetsDir =
      AssetCatalog::locate(argv[0], TEMPORA_SOURCE_ASSETS, TEMPORA_INSTALLED_ASSETS);
  AssetCatalog assets(assetsDir);

  if (options.checkBank) {
    std::string file = !options.checkBank->empty() ? *options.checkBank
                       : options.bank              ? *options.bank
                                                   : assets.bankPath();
    const int bankStatus = runBankCheck(file, assetsDir, std::cout);
    return std::max(bankStatus, runTenseNotesCheck(assets.tenseNotesPath(), std::cout));
  }

  auto bankLoading = std::make_unique<BankLoading>(options.bank.value_or(assets.bankPath()),
                                                   assets.tenseNotesPath(), userCacheFolder());
  PublisherSettings settings = loadPublisherSettings(assets);
  if (options.url) settings.url = *options.url;
  auto context =
      std::make_unique<AppContext>(std::move(assets), std::move(bankLoading), std::move(settings));

  if (options.drive) {
    int status = 1;
    {
      DriveMode drive(*context, options, renderScreenshot);
      if (context->awaitBankOrSayWhy()) status = drive.run(std::cin, std::cout);
    }  // the session's store is closed here, everything it committed on disk
    // The bank, the notes and the layouts go with the process: freeing them record by record
    // would only delay the exit (about half a millisecond).
    leftToTheProcess = context.release();
    return status;
  }
  return runWindowApp(std::move(context), options);
}

// Tempora: start-up. Finds the assets, reads the settings and the verb bank, then runs the app
// in its window, in drive mode, or checks the bank.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/DriveMode.h"
#include "app/Screenshot.h"
#include "app/WindowMode.h"
#include "model/BankChecker.h"
#include "model/TenseNotes.h"
#include "model/BankLoadError.h"
#include "platform/AssetCatalog.h"
#include "platform/Log.h"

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

  PublisherSettings settings = loadPublisherSettings(assets);
  if (options.url) settings.url = *options.url;

  std::unique_ptr<AppContext> context;
  try {
    context =
        std::make_unique<AppContext>(assetsDir, options.bank.value_or(assets.bankPath()), settings);
  } catch (const BankLoadError& e) {
    // Without its verbs the app has nothing sound to show: say why and stop.
    processLog().error(std::string("Cannot load the verb bank: ") + e.what());
    std::cerr << "tempora: cannot load the verb bank: " << e.what() << "\n";
    return 1;
  }

  if (options.drive) {
    DriveMode drive(*context, options, renderScreenshot);
    return drive.run(std::cin, std::cout);
  }
  return runWindowApp(std::move(context), options);
}

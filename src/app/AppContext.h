#pragma once
// Everything the app loads once at start-up and shares for the life of the process: the assets,
// the verb bank, the component types, the layout loader and the screens.

#include <memory>
#include <string>

#include "model/FichaFichaSciptableObject.h"
#include "model/TenseNotes.h"
#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayoutLoader.h"
#include "platform/ScreenLibrary.h"
#include "shell/PublisherSettings.h"

class AppContext {
 public:
  // Throws BankLoadError when the bank cannot be read.
  AppContext(const std::string& assetsDir, const std::string& bankPath, PublisherSettings settings);

  AssetCatalog assets;
  FichaFichaSciptableObject bank;
  // The viewer's notes per tense, from bank/notes.yaml beside the bundled bank; empty (and
  // said in the log) when that file is missing or broken: the tables show without them.
  NotasTiempo notas;
  PublisherSettings settings;
  ComponentRegistry registry;
  LayoutLoader loader;
  ScreenLibrary screens;
};

// The publisher's web address from assets/settings.yaml (empty when the file lacks it).
PublisherSettings loadPublisherSettings(const AssetCatalog& assets);

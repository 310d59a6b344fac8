#include "app/AppContext.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "app/AppComponents.h"
#include "app/ScreenTable.h"
#include "model/BankLoader.h"
#include "platform/Log.h"
#include "platform/YamlItem.h"

AppContext::AppContext(const std::string& assetsDir, const std::string& bankPath,
                       PublisherSettings publisher)
    : assets(assetsDir),
      bank(loadBank(bankPath)),
      settings(std::move(publisher)),
      loader(registry, assets),
      screens(loader) {
  registerAppComponents(registry);
  try {
    notas = loadTenseNotes(assets.tenseNotesPath());
  } catch (const BankLoadError& e) {
    processLog().error(std::string("No se pueden leer las notas de los tiempos: ") + e.what());
  }
  loader.addResource("bank", bank);
  loader.addResource("notes", notas);
  loader.addResource("publisher", settings);
  for (auto name : kScreenNames) screens.add(std::string(name));
}

PublisherSettings loadPublisherSettings(const AssetCatalog& assets) {
  PublisherSettings s;
  // Read by libyaml when it reads the file as yaml-cpp would and the address is a text; any
  // other file (missing, faulty, a null or a list for the address) is left to yaml-cpp, whose
  // words the log gives.
  std::ifstream in(assets.settingsPath(), std::ios::binary);
  std::ostringstream text;
  if (in && text << in.rdbuf()) {
    const std::optional<YamlItem> doc = YamlItem::parseQuickly(text.str());
    const YamlItem* url = doc && doc->isMap() ? doc->find("publisherUrl") : nullptr;
    if (doc && doc->isMap() && (!url || url->isScalar())) {
      if (url) s.url = url->text;
      return s;
    }
  }
  try {
    YAML::Node doc = YAML::LoadFile(assets.settingsPath());
    if (doc["publisherUrl"]) s.url = doc["publisherUrl"].as<std::string>();
  } catch (const YAML::Exception& e) {
    processLog().error("Cannot read the settings file " + assets.settingsPath() + ": " + e.what());
  }
  return s;
}

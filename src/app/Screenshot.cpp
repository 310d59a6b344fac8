#include "app/Screenshot.h"

bool renderScreenshot(Runtime&, const AssetCatalog&, int, int, const std::string&) { return false; }

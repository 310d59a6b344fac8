#pragma once
// Renders the current screen to a PNG with the same drawing code as the window.

#include <string>

class AssetCatalog;
class Runtime;

bool renderScreenshot(Runtime& runtime, const AssetCatalog& assets, int width, int height,
                      const std::string& pngPath);

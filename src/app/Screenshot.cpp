#include "app/Screenshot.h"

#include "platform/sdl/SdlScreenshot.h"

bool renderScreenshot(Runtime& runtime, const AssetCatalog& assets, int width, int height,
                      const std::string& pngPath) {
  return SdlScreenshot::render(runtime, assets, width, height, pngPath);
}

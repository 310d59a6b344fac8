#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>

#include "platform/LayoutEngine.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlRenderer.h"

SdlScreenshot::SdlScreenshot(const AssetCatalog& assets, Log& log) : assets_(assets), log_(log) {}

SdlScreenshot::~SdlScreenshot() {
  // The caches' textures belong to the renderer: they go first.
  drawer_.reset();
  renderer_.reset();
}

bool SdlScreenshot::prepare(int w, int h) {
  if (w <= 0 || h <= 0) {
    log_.error("screenshot size must be positive: " + std::to_string(w) + "x" + std::to_string(h));
    return false;
  }
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  drawer_.reset();
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    log_.error(std::string("screenshot cannot be drawn: ") + SDL_GetError());
    surface_.reset();
    return false;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), assets_, log_);
  return true;
}

SDL_Surface* SdlScreenshot::capture(const ObjectForest& roots, const InputField* focused, int w,
                                    int h, const Object* pressed, const Motion* motion) {
  if (!prepare(w, h)) return nullptr;
  LayoutEngine::layout(roots, w, h);
  drawer_->drawForest(roots, focused, pressed, motion);
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool SdlScreenshot::save(Runtime& runtime, int w, int h, const std::string& pngPath) {
  if (!prepare(w, h)) return false;
  int oldW = runtime.screenWidth(), oldH = runtime.screenHeight();
  runtime.setScreenSize(w, h);
  runtime.layout();
  drawer_->drawForest(runtime.roots(), runtime.focused(), runtime.pressed(), &runtime.motion());
  SDL_RenderPresent(renderer_.get());
  runtime.setScreenSize(oldW, oldH);
  return savePng(surface_.get(), pngPath, log_);
}

bool SdlScreenshot::savePng(SDL_Surface* surface, const std::string& pngPath, Log& log) {
  if (!surface) return false;
  if (IMG_SavePNG(surface, pngPath.c_str()) != 0) {
    log.error("screenshot cannot be saved to " + pngPath + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool SdlScreenshot::render(Runtime& runtime, const AssetCatalog& assets, int w, int h,
                           const std::string& pngPath) {
  SdlScreenshot shot(assets, processLog());
  return shot.save(runtime, w, h, pngPath);
}

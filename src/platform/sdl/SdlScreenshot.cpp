/*
 * Draws a screen into a memory surface through SdlRenderer and writes the pixels to an image file.
 * Both capture and save go through prepare, which builds the surface, the software renderer over
 * it and the drawer, and keeps them for as long as the requested size stays the same. Capture
 * hands back the surface, which this object still owns, while save goes on to saveFile, where the
 * file name picks the format.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <algorithm>
#include <cctype>

#include "platform/LayoutEngine.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/PngFile.h"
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
  // A size change tears down the drawer, then the renderer, before the surface they draw on is
  // replaced.
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  drawer_.reset();
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  // Catches both failures, since the renderer is also null when no surface was made. Dropping the
  // surface keeps the next call of the same size from returning early above without a drawer.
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
  // SDL may queue drawing commands; presenting carries them out, so the surface holds the finished
  // picture before it is returned.
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool SdlScreenshot::save(Runtime& runtime, int w, int h, const std::string& path) {
  if (!prepare(w, h)) return false;
  int oldW = runtime.screenWidth(), oldH = runtime.screenHeight();
  runtime.setScreenSize(w, h);
  runtime.layout();
  drawer_->drawForest(runtime.roots(), runtime.focused(), runtime.pressed(), &runtime.motion());
  SDL_RenderPresent(renderer_.get());
  // The old size goes back before the file is written, so a failed write leaves it restored too.
  runtime.setScreenSize(oldW, oldH);
  return saveFile(surface_.get(), path, log_);
}

bool SdlScreenshot::savePng(SDL_Surface* surface, const std::string& pngPath, Log& log) {
  if (!surface) return false;
  std::string error;
  if (!writePng(surface, pngPath, error)) {
    log.error("screenshot cannot be saved to " + pngPath + ": " + error);
    return false;
  }
  return true;
}

bool SdlScreenshot::saveFile(SDL_Surface* surface, const std::string& path, Log& log) {
  // "Shot.BMP" gives ".bmp" and is saved as a BMP; a name under four characters gives an empty
  // tail and becomes a PNG.
  std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (tail != ".bmp") return savePng(surface, path, log);
  if (!surface) return false;
  if (SDL_SaveBMP(surface, path.c_str()) != 0) {
    log.error("screenshot cannot be saved to " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlScreenshot::render(Runtime& runtime, const AssetCatalog& assets, int w, int h,
                           const std::string& path) {
  SdlScreenshot shot(assets, processLog());
  return shot.save(runtime, w, h, path);
}

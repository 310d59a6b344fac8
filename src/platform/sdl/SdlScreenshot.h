#pragma once
// Screenshots without a window: the screen is drawn by the same SdlRenderer onto a software
// renderer over a surface, so no display or video driver is needed, and saved as PNG (or as
// BMP, which costs next to nothing to write, for a file name ending in ".bmp").

#include <memory>
#include <string>

#include "platform/LayoutLoader.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class InputField;
class Log;
class Motion;
class Object;
class Runtime;
class SdlRenderer;

class SdlScreenshot {
 public:
  SdlScreenshot(const AssetCatalog& assets, Log& log);
  ~SdlScreenshot();
  SdlScreenshot(const SdlScreenshot&) = delete;
  SdlScreenshot& operator=(const SdlScreenshot&) = delete;

  // Lays the forest out at w x h pixels and draws it; the surface stays valid until the next
  // capture. Null (logged) when no surface or renderer could be made. `pressed` is drawn as
  // a control a finger is held on; `motion` as it has gone so far.
  SDL_Surface* capture(const ObjectForest& roots, const InputField* focused, int w, int h,
                       const Object* pressed = nullptr, const Motion* motion = nullptr);
  // Draws the runtime's current screen at w x h pixels into a file (saveFile's choice of
  // format). The runtime's screen size is set to w x h for the drawing and given back
  // afterwards. False (logged) on failure.
  bool save(Runtime& runtime, int w, int h, const std::string& path);
  static bool savePng(SDL_Surface* surface, const std::string& pngPath, Log& log);
  // A BMP when the name ends in ".bmp" (in any case), else a PNG.
  static bool saveFile(SDL_Surface* surface, const std::string& path, Log& log);

  // One screenshot with a renderer made for it.
  static bool render(Runtime& runtime, const AssetCatalog& assets, int w, int h,
                     const std::string& path);

 private:
  bool prepare(int w, int h);

  const AssetCatalog& assets_;
  Log& log_;
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<SdlRenderer> drawer_;
};

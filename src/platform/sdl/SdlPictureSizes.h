#pragma once
// Pictures' own sizes in layout units, which are their pixel sizes: a PNG's pixels, an SVG's
// declared width and height. Read once per picture, without a renderer.

#include <map>
#include <string>

#include "platform/PictureSizes.h"

class AssetCatalog;
class Log;

class SdlPictureSizes : public PictureSizes {
 public:
  SdlPictureSizes(const AssetCatalog& assets, Log& log) : assets_(assets), log_(log) {}
  // An unknown or unreadable picture is logged once and measures 100 x 100.
  Vec2 nativeSize(const Picture& picture) override;

 private:
  const AssetCatalog& assets_;
  Log& log_;
  std::map<std::string, Vec2> known_;
};

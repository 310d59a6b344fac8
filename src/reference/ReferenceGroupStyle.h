#pragma once
// How the reference screens dress a verb group: its title and its light and dark colours. The
// verb list and the viewer show the same title and light colour; the viewer's dark strip and
// its cells' title strips share the dark colour, dark enough for the white titles on them to
// read at 4.5:1 or better.

#include <cstdint>
#include <iterator>

#include "platform/Geometry.h"
#include "shell/Palette.h"

struct ReferenceGroupStyle {
  const char* title;
  Color light;
  Color dark;
};

// The style of group `group` (a VerbGroup number), or null for a number that names no group:
// the screens then keep their authored look.
inline const ReferenceGroupStyle* referenceGroupStyle(std::int32_t group) {
  static constexpr ReferenceGroupStyle kStyles[] = {
      {"Verbes auxiliaires", {0.75686276f, 0.8745098f, 0.8666667f, 1}, kBrandTealDark},
      {"Verbes en <i>-er</i>", {0.8862745f, 0.94509804f, 0.9647059f, 1}, kBrandBlueDark},
      {"Autres verbes", {0.96862745f, 0.8039216f, 0.7490196f, 1}, kBrandOrangeDark},
  };
  if (group < 0 || group >= static_cast<std::int32_t>(std::size(kStyles))) return nullptr;
  return &kStyles[group];
}

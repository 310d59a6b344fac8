#pragma once
// How the reference screens dress a verb group: its title and its light and dark colours. The
// verb list and the viewer show the same title and light colour; the viewer's dark strip and
// its cells' title strips share the dark colour, dark enough for the white titles on them to
// read at 4.5:1 or better.

#include "model/VerbGroup.h"
#include "platform/Geometry.h"
#include "shell/Palette.h"

struct ReferenceGroupStyle {
  const char* title;
  Color light;
  Color dark;
};

// The style of a group.
inline const ReferenceGroupStyle& referenceGroupStyle(VerbGroup group) {
  static constexpr ReferenceGroupStyle kAuxiliary{
      "Verbes auxiliaires", {0.75686276f, 0.8745098f, 0.8666667f, 1}, kBrandTealDark};
  static constexpr ReferenceGroupStyle kEr{
      "Verbes en <i>-er</i>", {0.8862745f, 0.94509804f, 0.9647059f, 1}, kBrandBlueDark};
  static constexpr ReferenceGroupStyle kOther{
      "Autres verbes", {0.96862745f, 0.8039216f, 0.7490196f, 1}, kBrandOrangeDark};
  switch (group) {
    case VerbGroup::Auxiliary:
      return kAuxiliary;
    case VerbGroup::Er:
      return kEr;
    case VerbGroup::Other:
      break;
  }
  return kOther;
}

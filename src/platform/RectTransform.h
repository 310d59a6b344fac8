#pragma once
// Where an object sits inside its parent, in layout units, like a phone UI toolkit's rect
// transform. Anchors and pivot run from 0 (left/top) to 1 (right/bottom).
//
// The anchors pick a box inside the parent (a point when anchorMin == anchorMax). `size` is
// added to that box's size, so with equal anchors it is the object's size and with stretched
// anchors it is what is added (negative: margins). `pos` moves the pivot away from the point of
// the anchor box that the pivot picks.
//
// Three rules let one layout serve every screen shape. `maxWidth` caps the width (a column
// stretched across a tablet or a landscape window stays readable, placed by its pivot).
// `minWidth` keeps the content laid out at least that wide: on a narrower parent the object
// and everything in it shrink together instead of squeezing what is inside. `fitMargin`
// shrinks the object and its contents as a whole until that many units stay free on every
// side of its parent (a panel's card on a small or short screen). 0 turns a rule off.
// `endsAbove` names a sibling: while that sibling is shown, the object's bottom edge stops at
// the sibling's top edge (a list that ends where a footer growing upwards begins). `grow` is
// the object's share of the spare height of a vertical list that fills its parent.

#include <string>

#include "platform/Geometry.h"

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos{0, 0};
  Vec2 size{100, 100};
  Vec3 scale{1, 1, 1};
  float maxWidth = 0;
  float minWidth = 0;
  float fitMargin = 0;
  std::string endsAbove;
  float grow = 0;
  bool operator==(const RectTransform&) const = default;
};

#pragma once
// Where an object sits inside its parent, in layout units, like a phone UI toolkit's rect
// transform. Anchors and pivot run from 0 (left/top) to 1 (right/bottom).
//
// The anchors pick a box inside the parent (a point when anchorMin == anchorMax). `size` is
// added to that box's size, so with equal anchors it is the object's size and with stretched
// anchors it is what is added (negative: margins). `pos` moves the pivot away from the point of
// the anchor box that the pivot picks.

#include "platform/Geometry.h"

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos{0, 0};
  Vec2 size{100, 100};
  Vec3 scale{1, 1, 1};
  bool operator==(const RectTransform&) const = default;
};

#pragma once
// Arrangements for lists: children placed one under the other, or in a grid. Hidden children
// take no room. With fitHeight the object's height follows its content; with capBySize it
// follows its content but never exceeds the height its rect sets (a folding list). A vertical
// list can use several columns when it is wide enough.

#include "platform/Component.h"
#include "platform/Geometry.h"

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class VerticalLayout : public ComponentOf<VerticalLayout> {
 public:
  static constexpr const char* kTypeName = "VerticalLayout";
  static void describe(Binder<VerticalLayout>& b);
  float spacing = 0;
  Padding padding;
  bool controlWidth = true;  // children take the full inner width
  bool fitHeight = false;
  bool capBySize = false;
  // Up to `columns` columns side by side when each can be at least `columnMinWidth` wide.
  int columns = 1;
  float columnMinWidth = 0;
  // At least as tall as its parent (a column placed at a point of it): the spare height goes
  // to the children whose rect `grow`s, so what a thumb taps can sit at the bottom.
  bool fillParent = false;
};

class GridLayout : public ComponentOf<GridLayout> {
 public:
  static constexpr const char* kTypeName = "GridLayout";
  static void describe(Binder<GridLayout>& b);
  Vec2 cell{300, 300};
  Vec2 spacing{0, 0};
  Padding padding;
  int columns = 3;
  bool fitHeight = false;
};

// Clips the drawing and the taps of the object's subtree to its rectangle.
class Mask : public ComponentOf<Mask> {
 public:
  static constexpr const char* kTypeName = "Mask";
  static void describe(Binder<Mask>& b);
};

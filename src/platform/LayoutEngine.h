#pragma once
// Places a screen's objects on a screen of a given size: the canvas scaling, the rect
// transforms, list arrangements, scrolling and clipping. Drawing and taps both read the result
// (Object::screenRect, Object::clipRect); the tree itself is never changed, except that scroll
// views learn how far they can scroll.

#include "platform/LayoutLoader.h"

class LayoutEngine {
 public:
  static void layout(const ObjectForest& roots, int screenWidth, int screenHeight);
  // Height in layout units that the object asks for when a list arranges it.
  static float preferredHeight(const Object& o, float widthUnits);
  // Height in layout units that the object's list arrangement needs for its shown children,
  // even where the list is capped by its own size; its own height when it arranges nothing.
  static float contentHeight(const Object& o, float widthUnits);

 private:
  static void place(Object& o, const Rect& parent, float ppu, const Rect& clip);
  static void placeChildren(Object& o);
};

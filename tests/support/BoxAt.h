#pragma once
// A child object placed by its top-left corner, in layout units: the fixtures of the drawing
// tests build their trees from these.

#include <memory>

#include "platform/Object.h"
#include "platform/RectTransform.h"

inline Object& box(Object& parent, const char* name, float x, float y, float w, float h) {
  auto o = std::make_unique<Object>(name);
  RectTransform r;
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.pos = {x, y};
  r.size = {w, h};
  o->setRect(r);
  return parent.addChild(std::move(o));
}

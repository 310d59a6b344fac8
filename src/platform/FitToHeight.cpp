#include "platform/FitToHeight.h"

#include <algorithm>
#include <cmath>

#include "platform/Binder.h"
#include "platform/Object.h"
#include "platform/Runtime.h"

void FitToHeight::fit() {
  Object& column = object();
  Object* parent = column.parent();
  if (!parent) return;
  runtime().layout();
  // Heights in layout units; the column's own pixels per unit carry its current scale, so its
  // height here is its height as laid out.
  float available =
      parent->pixelsPerUnit() > 0 ? parent->screenRect().h / parent->pixelsPerUnit() : 0;
  float needed = column.pixelsPerUnit() > 0 ? column.screenRect().h / column.pixelsPerUnit() : 0;
  if (available <= 0 || needed <= 0) return;
  float scale = std::min(1.f, available / needed);
  // Settle on a value so rounding does not change the scale from one frame to the next.
  scale = std::floor(scale * 1000.f) / 1000.f;
  if (std::fabs(scale - column.rect().scale.x) >= 0.001f) column.setScale({scale, scale, 1});
}

void FitToHeight::describe(Binder<FitToHeight>&) {}

TEMPORA_COMPONENT(FitToHeight)

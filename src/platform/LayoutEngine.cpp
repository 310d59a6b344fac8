#include "platform/LayoutEngine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/CanvasScaler.h"
#include "platform/LayoutGroup.h"
#include "platform/ScrollView.h"

namespace {

// Lays a vertical list out in units from its top-left corner and returns its height. A wide
// list puts its children side by side in as many columns as fit (reading order, row by row,
// each row as tall as its tallest child). A child's maxWidth caps its width, placed by its
// pivot inside its column. `spare` units of height are shared among the children that grow,
// by their weights.
float arrangeVertical(const Object& o, const VerticalLayout& v, float widthUnits,
                      const std::function<void(Object&, Rect)>& put, float spare = 0) {
  float inner = widthUnits - v.padding.left - v.padding.right;
  int columns = 1;
  if (v.columns > 1 && v.columnMinWidth > 0)
    columns = std::clamp(static_cast<int>((inner + v.spacing) / (v.columnMinWidth + v.spacing)), 1,
                         v.columns);
  float columnWidth =
      columns > 1 ? (inner - v.spacing * static_cast<float>(columns - 1)) / columns : inner;
  float weights = 0;
  for (auto& c : o.children())
    if (c->activeSelf()) weights += c->rect().grow;
  float y = v.padding.top, rowHeight = 0;
  int column = 0, shown = 0;
  for (auto& c : o.children()) {
    if (!c->activeSelf()) continue;
    const RectTransform& r = c->rect();
    float w = v.controlWidth || columns > 1 ? columnWidth : r.size.x;
    if (r.maxWidth > 0) w = std::min(w, r.maxWidth);
    float h = LayoutEngine::preferredHeight(*c, w) * r.scale.y;
    if (spare > 0 && weights > 0) h += spare * r.grow / weights;
    float x = v.padding.left + static_cast<float>(column) * (columnWidth + v.spacing) +
              (columnWidth - w) * r.pivot.x;
    if (put) put(*c, {x, y, w, h});
    rowHeight = std::max(rowHeight, h);
    ++shown;
    if (++column == columns) {
      y += rowHeight + v.spacing;
      column = 0;
      rowHeight = 0;
    }
  }
  if (column > 0) y += rowHeight + v.spacing;
  if (shown > 0) y -= v.spacing;
  return y + v.padding.bottom;
}

float verticalContentHeight(const Object& o, const VerticalLayout& v, float widthUnits) {
  return arrangeVertical(o, v, widthUnits, nullptr);
}

// A grid row too wide for the grid's inner width shrinks as a whole, cells, gaps and cell
// contents alike, so nothing in it is cut or overlaps on a narrow screen.
float gridShrink(const GridLayout& g, float widthUnits) {
  int columns = std::max(1, g.columns);
  float rowWidth =
      static_cast<float>(columns) * g.cell.x + static_cast<float>(columns - 1) * g.spacing.x;
  float inner = widthUnits - g.padding.left - g.padding.right;
  if (rowWidth <= 0 || inner >= rowWidth) return 1;
  return std::max(0.f, inner / rowWidth);
}

float gridContentHeight(const Object& o, const GridLayout& g, float widthUnits) {
  int shown = 0;
  for (auto& c : o.children())
    if (c->activeSelf()) ++shown;
  int columns = std::max(1, g.columns);
  int rows = (shown + columns - 1) / columns;
  float f = gridShrink(g, widthUnits);
  float h = g.padding.top + g.padding.bottom + static_cast<float>(rows) * g.cell.y * f;
  if (rows > 1) h += g.spacing.y * f * static_cast<float>(rows - 1);
  return h;
}

}  // namespace

float LayoutEngine::preferredHeight(const Object& o, float widthUnits) {
  float h = contentHeight(o, widthUnits);
  auto* v = o.get<VerticalLayout>();
  return v && v->fitHeight && v->capBySize ? std::min(h, o.rect().size.y) : h;
}

float LayoutEngine::contentHeight(const Object& o, float widthUnits) {
  if (auto* v = o.get<VerticalLayout>(); v && v->fitHeight)
    return verticalContentHeight(o, *v, widthUnits);
  if (auto* g = o.get<GridLayout>(); g && g->fitHeight) return gridContentHeight(o, *g, widthUnits);
  return o.rect().size.y;
}

void LayoutEngine::layout(const ObjectForest& roots, int screenWidth, int screenHeight) {
  Rect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  for (auto& root : roots) {
    float ppu = 1;
    if (auto* scaler = root->get<CanvasScaler>()) ppu = scaler->scaleFor(screen.w, screen.h);
    root->screenRect_ = screen;
    root->clipRect_ = screen;
    root->pixelsPerUnit_ = ppu;
    placeChildren(*root);
  }
}

void LayoutEngine::place(Object& o, const Rect& parent, float ppu, const Rect& clip) {
  const RectTransform& r = o.rect_;
  float minX = parent.x + r.anchorMin.x * parent.w, maxX = parent.x + r.anchorMax.x * parent.w;
  float minY = parent.y + r.anchorMin.y * parent.h, maxY = parent.y + r.anchorMax.y * parent.h;
  float w = (maxX - minX) + r.size.x * ppu;
  float h = (maxY - minY) + r.size.y * ppu;
  if (r.maxWidth > 0) w = std::min(w, r.maxWidth * ppu);
  // Below its least width the object keeps that width in units and shrinks as a whole.
  float shrink = 1;
  if (r.minWidth > 0 && w > 0 && w < r.minWidth * ppu) shrink = w / (r.minWidth * ppu);
  float innerPpu = ppu * shrink;
  if (r.anchorMin.y == r.anchorMax.y) {
    // A list that fits its content is as tall as its content, and one that fills its parent
    // at least as tall as the parent.
    float widthUnits = innerPpu > 0 ? w / innerPpu : 0;
    h = preferredHeight(o, widthUnits) * innerPpu;
    if (auto* v = o.get<VerticalLayout>(); v && v->fillParent) h = std::max(h, parent.h);
  } else {
    h *= shrink;
  }
  w *= r.scale.x;
  h *= r.scale.y;
  if (r.fitMargin > 0 && w > 0 && h > 0) {
    float room = 2 * r.fitMargin * ppu;
    float fit = std::min({1.f, (parent.w - room) / w, (parent.h - room) / h});
    fit = std::max(fit, 0.f);
    w *= fit;
    h *= fit;
    innerPpu *= fit;
  }
  float pivotX = minX + (maxX - minX) * r.pivot.x + r.pos.x * ppu;
  float pivotY = minY + (maxY - minY) * r.pivot.y + r.pos.y * ppu;
  o.screenRect_ = {pivotX - r.pivot.x * w, pivotY - r.pivot.y * h, std::max(0.f, w),
                   std::max(0.f, h)};
  o.clipRect_ = clip;
  o.pixelsPerUnit_ = innerPpu * r.scale.x;
}

void LayoutEngine::placeChildren(Object& o) {
  Rect clip = o.clipRect_;
  if (o.get<Mask>() || o.get<ScrollView>()) clip = clip.intersect(o.screenRect_);
  const Rect& box = o.screenRect_;
  float childPpu = o.pixelsPerUnit_;

  if (auto* v = o.get<VerticalLayout>()) {
    float widthUnits = childPpu > 0 ? box.w / childPpu : 0;
    float spare = 0;
    if (v->fillParent && childPpu > 0)
      spare = std::max(0.f, box.h / childPpu - verticalContentHeight(o, *v, widthUnits));
    arrangeVertical(
        o, *v, widthUnits,
        [&](Object& c, Rect at) {
          c.screenRect_ = {box.x + at.x * childPpu, box.y + at.y * childPpu, at.w * childPpu,
                           at.h * childPpu};
          c.clipRect_ = clip;
          c.pixelsPerUnit_ = childPpu * c.rect_.scale.x;
          placeChildren(c);
        },
        spare);
  } else if (auto* g = o.get<GridLayout>()) {
    int columns = std::max(1, g->columns);
    float widthUnits = childPpu > 0 ? box.w / childPpu : 0;
    float f = gridShrink(*g, widthUnits);
    Vec2 cell{g->cell.x * f, g->cell.y * f}, gap{g->spacing.x * f, g->spacing.y * f};
    // The grid is centred in its width.
    float rowWidth = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap.x;
    float left = g->padding.left +
                 std::max(0.f, (widthUnits - g->padding.left - g->padding.right - rowWidth) / 2);
    int i = 0;
    for (auto& c : o.children_) {
      if (!c->activeSelf()) continue;
      int col = i % columns, row = i / columns;
      float x = left + static_cast<float>(col) * (cell.x + gap.x);
      float y = g->padding.top + static_cast<float>(row) * (cell.y + gap.y);
      c->screenRect_ = {box.x + x * childPpu, box.y + y * childPpu,
                        cell.x * childPpu * c->rect_.scale.x, cell.y * childPpu * c->rect_.scale.y};
      c->clipRect_ = clip;
      c->pixelsPerUnit_ = childPpu * f * c->rect_.scale.x;
      placeChildren(*c);
      ++i;
    }
  } else {
    for (auto& c : o.children_) place(*c, box, childPpu, clip);
    for (auto& c : o.children_) {
      if (c->rect_.endsAbove.empty()) continue;
      Object* below = o.findChild(c->rect_.endsAbove);
      if (!below || !below->activeSelf()) continue;
      Rect& r = c->screenRect_;
      r.h = std::clamp(below->screenRect_.y - r.y, 0.f, r.h);
    }
    for (auto& c : o.children_) placeChildren(*c);
  }

  if (auto* scroll = o.get<ScrollView>(); scroll && scroll->content()) {
    Object* content = scroll->content();
    float viewUnits = childPpu > 0 ? box.h / childPpu : 0;
    float contentUnits = childPpu > 0 ? content->screenRect_.h / childPpu : 0;
    scroll->setRange(contentUnits - viewUnits);
    float shift = scroll->offset() * childPpu;
    if (shift != 0) {
      // Move the whole content subtree up by the scrolled distance. Clips that masks inside
      // the content give move with them, so they are worked out again from the moved rects.
      std::function<void(Object&)> moveUp = [&](Object& n) {
        n.screenRect_.y -= shift;
        Rect inner = n.clipRect_;
        if (n.get<Mask>() || n.get<ScrollView>()) inner = inner.intersect(n.screenRect_);
        for (auto& c : n.children_) {
          c->clipRect_ = inner;
          moveUp(*c);
        }
      };
      moveUp(*content);
    }
  }
}

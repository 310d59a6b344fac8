#include "app/DriveView.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/Json.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace driveview {
namespace {

bool isAncestorOrSelf(const Object* a, const Object* b) {
  for (; b; b = b->parent())
    if (a == b) return true;
  return false;
}

bool isEmpty(const Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

Rect screenOf(const Runtime& rt) {
  return {0, 0, static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight())};
}

// The part of `o` inside every clip and the screen.
Rect onScreen(const Runtime& rt, const Object& o) {
  return o.screenRect().intersect(o.clipRect()).intersect(screenOf(rt));
}

void forEachShown(Object& o, const std::function<void(Object&)>& f) {
  if (!o.activeSelf()) return;
  f(o);
  for (auto& c : o.children()) forEachShown(*c, f);
}

// The rows of a scrolling view that are seen uncovered at `x`: its visible part less the bars
// drawn over its top and bottom edges (a screen's header, a picker's footer). A panel that
// covers the whole view leaves it as it is: no scrolling gets out from under it.
struct Band {
  float top, bottom;
};

Band clearBand(Runtime& rt, Object& view, float x) {
  Rect v = onScreen(rt, view);
  Band band{v.y, v.y + v.h};
  bool after = false;
  std::function<void(Object&)> visit = [&](Object& o) {
    if (!o.activeSelf()) return;
    if (&o == &view) {
      after = true;  // the view's own content is what is being looked at, not a cover
      return;
    }
    if (after) {
      auto* img = o.get<Image>();
      Rect r = onScreen(rt, o);
      bool drawn = img && img->color().a > 0.5f && !isEmpty(r);
      bool spansX = r.x <= x && x < r.x + r.w;
      float bottom = r.y + r.h;
      if (drawn && spansX) {
        if (r.y <= band.top && bottom > band.top && bottom < band.bottom)
          band.top = bottom;
        else if (bottom >= band.bottom && r.y < band.bottom && r.y > band.top)
          band.bottom = r.y;
      }
    }
    for (auto& c : o.children()) visit(*c);
  };
  for (auto& r : rt.roots()) visit(*r);
  if (band.bottom - band.top < 1) return {v.y, v.y + v.h};
  return band;
}

const char* kindOf(const Object& o) {
  if (o.get<Button>()) return "button";
  if (o.get<Toggle>()) return "toggle";
  if (o.get<InputField>()) return "input";
  if (o.get<Text>()) return "text";
  if (o.get<Image>()) return "image";
  if (o.get<ScrollView>()) return "scroll";
  return "object";
}

std::string rectJson(const Rect& r) {
  return "[" + json::number(r.x) + "," + json::number(r.y) + "," + json::number(r.w) + "," +
         json::number(r.h) + "]";
}

}  // namespace

void scrollIntoView(Runtime& rt, Object& target) {
  for (Object* o = target.parent(); o; o = o->parent()) {
    auto* scroll = o->get<ScrollView>();
    if (!scroll || !scroll->content() || !(o->pixelsPerUnit() > 0)) continue;
    rt.layout();
    const Rect& t = target.screenRect();
    const Vec2 centre = t.centre();
    const Band band = clearBand(rt, *o, centre.x);
    if (centre.y >= band.top && centre.y < band.bottom) continue;
    // As little as a finger would scroll: the whole target in view when it fits, else its
    // centre in the middle.
    float shift = 0;
    if (t.h <= band.bottom - band.top)
      shift = t.y < band.top ? t.y - band.top : t.y + t.h - band.bottom;
    else
      shift = centre.y - (band.top + band.bottom) / 2;
    scroll->setOffset(scroll->offset() + shift / o->pixelsPerUnit());
  }
  rt.layout();
}

bool visible(Runtime& rt, Object& target) {
  if (!target.shownInHierarchy()) return false;
  rt.layout();
  const Vec2 centre = target.screenRect().centre();
  if (!target.clipRect().contains(centre) || !screenOf(rt).contains(centre) ||
      !target.screenRect().contains(centre))
    return false;
  Object* hit = rt.hitTest(centre);
  return !hit || isAncestorOrSelf(hit, &target) || isAncestorOrSelf(&target, hit);
}

bool reachable(Runtime& rt, Object& control) {
  if (!control.shownInHierarchy()) return false;
  // Asked by scrolling as a tap would, then putting every view back where it was.
  std::vector<std::pair<ScrollView*, float>> views;
  for (Object* o = control.parent(); o; o = o->parent())
    if (auto* s = o->get<ScrollView>()) views.push_back({s, s->offset()});
  scrollIntoView(rt, control);
  const Rect seen = onScreen(rt, control);
  const bool reached = !isEmpty(seen) && rt.controlAt(seen.centre()) == &control;
  for (auto& [view, offset] : views) view->setOffset(offset);
  rt.layout();
  return reached;
}

std::string tree(Runtime& rt) {
  rt.layout();
  std::string out = "[";
  bool first = true;
  for (auto& root : rt.roots())
    forEachShown(*root, [&](Object& o) {
      const Rect seen = onScreen(rt, o);
      out += first ? "" : ",";
      first = false;
      const std::string kind = kindOf(o);
      out += "{\"path\":" + json::quote(o.path()) + ",\"rect\":" + rectJson(o.screenRect()) +
             ",\"visible\":" + (isEmpty(seen) ? std::string("null") : rectJson(seen)) +
             ",\"kind\":\"" + kind + "\"";
      if (kind == "input") out += ",\"text\":" + json::quote(o.get<InputField>()->text());
      if (kind == "text") out += ",\"text\":" + json::quote(o.get<Text>()->text());
      out += "}";
    });
  return out + "]";
}

}  // namespace driveview

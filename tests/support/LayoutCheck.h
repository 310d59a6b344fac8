#pragma once
// Reads a laid-out screen as a learner sees it and lists what is wrong with its geometry:
// something drawn that leaves the screen or the box that holds it (the nearest ancestor drawn
// as a box or arranging a list), comes closer than 40 layout units to a side of the screen
// without spanning it, covers a sibling control, or has a text that does not fit its rectangle
// even at its smallest size with the bundled fonts.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/AssetCatalog.h"
#include "platform/Button.h"
#include "platform/FrenchTypography.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutGroup.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

class LayoutCheck {
 public:
  static constexpr float kSideUnits = 40;

  LayoutCheck(const AssetCatalog& assets, Log& log) : fonts_(assets, log) {}

  // Objects kept hidden that cover the screen when shown: a panel with its dimmed backdrop.
  static std::vector<Object*> hiddenPanels(const Runtime& rt) {
    std::vector<Object*> out;
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeSelf() && o.findChild("Dim")) out.push_back(&o);
      for (auto& c : o.children()) walk(*c);
    };
    for (auto& r : rt.roots()) walk(*r);
    return out;
  }

  static bool isControl(const Object& o) {
    return o.get<Button>() || o.get<Toggle>() || o.get<InputField>();
  }
  static bool drawn(const Object& o) {
    if (isControl(o)) return true;
    if (auto* i = o.get<Image>(); i && i->color().a > 0) return true;
    if (auto* t = o.get<Text>(); t && t->color().a > 0 && !t->text().empty()) return true;
    return false;
  }
  static Rect visiblePart(const Object& o) { return o.screenRect().intersect(o.clipRect()); }
  static bool empty(const Rect& r) { return r.w <= 0.5f || r.h <= 0.5f; }

  std::vector<std::string> faults(const Runtime& rt) {
    faults_.clear();
    screen_ = {0, 0, static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight())};
    for (auto& root : rt.roots()) {
      if (!root->activeSelf()) continue;
      canvasPpu_ = root->pixelsPerUnit();
      walk(*root, nullptr, false);
    }
    return faults_;
  }

 private:
  static constexpr float kSlack = 1.0f;  // pixels of rounding

  void add(const Object& o, const std::string& what) { faults_.push_back(o.path() + ": " + what); }

  static std::string describe(const Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.w, r.h);
    return b;
  }

  // `holder`: the nearest ancestor drawn as a box or arranging a list; `scrolled`: a scroll
  // view lies between the holder and this object, so only the sides are compared.
  void walk(const Object& o, const Object* holder, bool scrolled) {
    const Rect& r = o.screenRect();
    bool inView = !empty(visiblePart(o));
    if (inView && drawn(o) && o.parent()) checkPlace(o, r, holder, scrolled);
    if (inView) checkSiblings(o);
    if (inView) checkText(o);
    bool holds = o.get<VerticalLayout>() || o.get<GridLayout>() ||
                 (o.get<Image>() && o.get<Image>()->color().a > 0 && !empty(r));
    bool scrollsBelow = o.get<ScrollView>() != nullptr;
    for (auto& c : o.children()) {
      if (!c->activeSelf()) continue;
      if (holds)
        walk(*c, &o, scrollsBelow);
      else
        walk(*c, holder, scrolled || scrollsBelow);
    }
  }

  void checkPlace(const Object& o, const Rect& r, const Object* holder, bool scrolled) {
    bool inScroll = false;
    for (const Object* a = o.parent(); a; a = a->parent())
      if (a->get<ScrollView>()) inScroll = true;
    if (r.x < -kSlack || r.x + r.w > screen_.w + kSlack)
      add(o, "leaves the screen sideways " + describe(r));
    else if (!inScroll && (r.y < -kSlack || r.y + r.h > screen_.h + kSlack))
      add(o, "leaves the screen " + describe(r));
    bool spans = r.x <= kSlack && r.x + r.w >= screen_.w - kSlack;
    float side = kSideUnits * canvasPpu_ - kSlack;
    if (!spans && (r.x < side || screen_.w - (r.x + r.w) < side))
      add(o, "closer than 40 units to a side " + describe(r));
    if (!holder || !holder->parent()) return;
    const Rect& h = holder->screenRect();
    bool outSideways = r.x < h.x - kSlack || r.x + r.w > h.x + h.w + kSlack;
    bool outVertically = !scrolled && (r.y < h.y - kSlack || r.y + r.h > h.y + h.h + kSlack);
    if (outSideways || outVertically)
      add(o, "leaves " + holder->name() + " " + describe(r) + " outside " + describe(h));
  }

  static bool holdsWhole(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
  }

  // Two sibling controls never overlap; a control never covers part of a drawn sibling (a
  // sibling wholly behind or wholly inside it is a backdrop or a decoration of it).
  void checkSiblings(const Object& o) {
    std::vector<const Object*> shown;
    for (auto& c : o.children())
      if (c->activeSelf() && drawn(*c) && !empty(visiblePart(*c))) shown.push_back(c.get());
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Object& a = *shown[i];
        const Object& b = *shown[j];
        if (!isControl(a) && !isControl(b)) continue;
        Rect both = a.screenRect().intersect(b.screenRect());
        if (both.w <= kSlack || both.h <= kSlack) continue;
        bool bothControls = isControl(a) && isControl(b);
        if (!bothControls && (holdsWhole(a.screenRect(), b.screenRect()) ||
                              holdsWhole(b.screenRect(), a.screenRect())))
          continue;
        add(b, "overlaps " + a.name() + " " + describe(both));
      }
  }

  void checkText(const Object& o) {
    const Text* t = o.get<Text>();
    if (!t || t->text().empty() || t->color().a <= 0) return;
    for (const Object* a = &o; a; a = a->parent())
      if (auto* field = a->get<InputField>(); field && !field->text().empty()) return;
    float ppu = o.pixelsPerUnit();
    auto px = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };
    int minPx = std::min(px(t->size()), px(t->minSize()));
    int style = (t->bold() ? FontSet::Bold : 0) | (t->italic() ? FontSet::Italic : 0);
    int boxW = static_cast<int>(std::lround(o.screenRect().w));
    int boxH = static_cast<int>(std::lround(o.screenRect().h));
    TextLayout l = TextLayout::build(fonts_, ShownText(o, *t), minPx, style,
                                     t->wrap() ? std::max(1, boxW) : 0);
    if (l.width() > boxW + 1 || l.inkHeight() > boxH + 1)
      add(o, "text \"" + t->text() + "\" needs " + std::to_string(l.width()) + "x" +
                 std::to_string(l.inkHeight()) + " in " + std::to_string(boxW) + "x" +
                 std::to_string(boxH));
  }

  FontSet fonts_;
  std::vector<std::string> faults_;
  Rect screen_;
  float canvasPpu_ = 1;
};

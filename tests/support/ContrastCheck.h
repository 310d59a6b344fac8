#pragma once
// The contrast of every text a screen shows against what is drawn behind it, computed from the
// colours the layout and the controllers set: the shapes drawn before the text (in drawing
// order) that cover the text's centre are composited, alpha included, and the text's colour is
// laid over them. Ratios as WCAG 2 defines them, from 1 to 21.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace contrast {

inline float channel(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float luminance(const Color& c) {
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
inline float ratio(const Color& a, const Color& b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
inline Color over(const Color& top, const Color& below) {
  float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
          top.b * a + below.b * (1 - a), 1};
}

// Pictures that fill their rectangle (or their rounded shape) with their tint; the others
// (rings, outlines, icons, emoji) are not a text's background.
inline bool fillsItsShape(const Image& image) {
  static const std::set<std::string> fills = {
      "", "plain", "card", "pill", "circle", "outline", "test-answer-right", "test-answer-wrong"};
  return fills.count(image.picture().name) > 0;
}

// The colour a filled shape shows: its tint over the picture's own fill.
inline Color shapeColour(const Image& image) {
  Color base{1, 1, 1, 1};
  if (image.picture().name == "test-answer-right")
    base = {0.23137255f, 0.47843137f, 0.24313725f, 1};
  if (image.picture().name == "test-answer-wrong")
    base = {0.72156863f, 0.24705882f, 0.17254902f, 1};
  const Color& t = image.color();
  return {base.r * t.r, base.g * t.g, base.b * t.b, t.a};
}

struct TextContrast {
  const Object* label;
  Color text, behind;
  float ratio;
};

// Every shown, non-empty text of the screen with its contrast.
inline std::vector<TextContrast> texts(const Runtime& rt) {
  std::vector<TextContrast> out;
  std::vector<const Object*> painted;  // shapes in drawing order
  std::function<void(const Object&)> walk = [&](const Object& o) {
    if (!o.activeSelf()) return;
    Rect visible = o.screenRect().intersect(o.clipRect());
    bool inView = visible.w > 0.5f && visible.h > 0.5f;
    if (inView) {
      if (auto* image = o.get<Image>(); image && image->color().a > 0 && fillsItsShape(*image))
        painted.push_back(&o);
      const Text* t = o.get<Text>();
      if (t && !t->text().empty() && t->color().a > 0) {
        Vec2 at = visible.centre();
        Color behind{1, 1, 1, 1};
        for (const Object* p : painted) {
          const Image* image = p->get<Image>();
          Rect area = p->screenRect().intersect(p->clipRect());
          area.w *= std::clamp(image->fill(), 0.f, 1.f);
          if (area.contains(at)) behind = over(shapeColour(*image), behind);
        }
        Color text = over(t->color(), behind);
        out.push_back({&o, text, behind, ratio(text, behind)});
      }
    }
    for (auto& c : o.children()) walk(*c);
  };
  for (auto& r : rt.roots()) walk(*r);
  return out;
}

inline std::string hex(const Color& c) {
  char b[16];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return b;
}

}  // namespace contrast

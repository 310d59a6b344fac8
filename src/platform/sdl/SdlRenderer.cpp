#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/FrenchTypography.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Motion.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/sdl/ClippedCopy.h"

namespace {

// The app's background, under anything a screen leaves uncovered.
constexpr SDL_Color kBackground{250, 247, 242, 255};
// Ink, faint: over a control while a finger is held on it, dark enough to show on white and on
// the flow colours alike.
constexpr Color kPressedShade{0.12156863f, 0.16078432f, 0.26666668f, 0.18f};

// Edges rounded one by one, so neighbouring boxes share their edge without a gap.
SDL_Rect pixels(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

SDL_Color sdlColor(const Color& c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void tint(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
  SDL_SetTextureAlphaMod(t, channel(c.a));
}

int offset(int space, float share) {
  return static_cast<int>(std::lround(space * share));
}

float alignShare(Text::Align a) {
  return a == Text::Align::Left ? 0.f : a == Text::Align::Center ? 0.5f : 1.f;
}

float valignShare(Text::VAlign a) {
  return a == Text::VAlign::Top ? 0.f : a == Text::VAlign::Middle ? 0.5f : 1.f;
}

// Motion curves over progress p from 0 to 1.
float easeOut(float p) {
  return 1 - (1 - p) * (1 - p) * (1 - p);
}
// Past the end and back: a pop.
float easeOutBack(float p) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  float q = p - 1;
  return 1 + c3 * q * q * q + c1 * q * q;
}
constexpr float kPi = 3.14159265f;
// The kept cards' name for plain rounded rectangles, which no picture's name can be.
constexpr std::string_view kRoundedSquare = "\x1frounded";
// How far up a panel's card starts below its place, in layout units.
constexpr float kRise = 60;

int px(float units, float ppu) {
  return std::max(1, static_cast<int>(std::lround(units * ppu)));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log)
    : renderer_(renderer),
      pictures_(renderer, assets, log),
      texts_(renderer, assets, log),
      cards_(renderer) {
  SDL_RendererInfo info{};
  outputKeepsPixels_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderer::draw(Runtime& runtime) {
  runtime.layout();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const bool newScreen = runtime.screenSerial() != drawnScreen_;
  if (valid_ && !newScreen && drawnRevision_ == runtime.uiRevision() && drawnW_ == w &&
      drawnH_ == h)
    return false;
  if (outputKeepsPixels_ && !framed_) {
    drawIntoOutput(runtime, newScreen, w, h);
  } else {
    drawThroughFrame(runtime, newScreen, w, h);
  }
  valid_ = true;
  drawnScreen_ = runtime.screenSerial();
  drawnRevision_ = runtime.uiRevision();
  drawnW_ = w;
  drawnH_ = h;
  return true;
}

void SdlRenderer::drawIntoOutput(Runtime& runtime, bool newScreen, int w, int h) {
  if (newScreen) {
    // The output still shows the old screen's last picture, unless it was lost or resized.
    hasPrevious_ =
        drawnScreen_ != 0 && valid_ && drawnW_ == w && drawnH_ == h && keepOutputAsPrevious(w, h);
  }
  fadeFrom_ = hasPrevious_ ? previous_.get() : nullptr;
  drawForest(runtime.roots(), runtime.focused(), runtime.pressed(), &runtime.motion());
  fadeFrom_ = nullptr;
}

bool SdlRenderer::keepOutputAsPrevious(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (!previous_ || frameW_ != w || frameH_ != h) {
    previous_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    frameW_ = w;
    frameH_ = h;
    if (!previous_) return false;
  }
  // Read straight into the kept picture's pixels: no copy of a whole screen on the side.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(previous_.get(), nullptr, &pixels, &pitch) != 0) return false;
  const bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_UnlockTexture(previous_.get());
  return read;
}

void SdlRenderer::drawThroughFrame(Runtime& runtime, bool newScreen, int w, int h) {
  const bool framed = prepareFrames(w, h);
  if (framed && newScreen) {
    // What is in the frame now is the old screen's last picture.
    std::swap(frame_, previous_);
    hasPrevious_ = drawnScreen_ != 0 && valid_;
  }
  if (framed) SDL_SetRenderTarget(renderer_, frame_.get());
  fadeFrom_ = framed && hasPrevious_ ? previous_.get() : nullptr;
  drawForest(runtime.roots(), runtime.focused(), runtime.pressed(), &runtime.motion());
  fadeFrom_ = nullptr;
  if (framed) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // The frame replaces the window's picture outright: a page's canvas is cleared between
    // frames, so anything blended over it would be blended over black.
    // Nor faded: the picture was the faded-out one of the screen change before.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(frame_.get(), 255);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
}

bool SdlRenderer::prepareFrames(int w, int h) {
  if (w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer_)) return false;
  if (frame_ && previous_ && frameW_ == w && frameH_ == h) return true;
  auto make = [&] {
    return TextureHandle(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  };
  frame_ = make();
  previous_ = make();
  hasPrevious_ = false;
  frameW_ = w;
  frameH_ = h;
  if (!frame_ || !previous_) {
    frame_.reset();
    previous_.reset();
    return false;
  }
  return true;
}

bool SdlRenderer::drawIfChanged(const ObjectForest& roots, std::uint64_t revision,
                                const InputField* focused, const Object* pressed,
                                const Motion* motion) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (valid_ && drawnRevision_ == revision && drawnW_ == w && drawnH_ == h) return false;
  drawForest(roots, focused, pressed, motion);
  valid_ = true;
  drawnRevision_ = revision;
  drawnW_ = w;
  drawnH_ = h;
  return true;
}

void SdlRenderer::drawForest(const ObjectForest& roots, const InputField* focused,
                             const Object* pressed, const Motion* motion) {
  focused_ = focused;
  pressed_ = pressed;
  motion_ = motion;
  alpha_ = 1;
  dy_ = 0;
  own_ = {};
  ++drawSerial_;
  SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
  cards_.setOutputSize(output_.w, output_.h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (auto& root : roots) drawObject(*root, focused);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (auto p = motion_ ? motion_->progress(Motion::Kind::ScreenFade, nullptr) : std::nullopt) {
    // The old screen's last picture fades out over the new one; without it, the new screen comes
    // up out of the background.
    if (fadeFrom_) {
      // The two frames swap roles at each screen change, so each copy sets its own blending.
      SDL_SetTextureBlendMode(fadeFrom_, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(fadeFrom_, channel(1 - easeOut(*p)));
      SDL_RenderCopy(renderer_, fadeFrom_, nullptr, nullptr);
    } else {
      SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b,
                             channel(1 - easeOut(*p)));
      SDL_RenderFillRect(renderer_, nullptr);
    }
  }
  std::uint64_t now = SDL_GetTicks64();
  texts_.sweep(drawSerial_, now);
  pictures_.sweep(drawSerial_, now);
  cards_.sweep(drawSerial_, now);
  // Labels scrolled out of view are kept for a while, so that scrolling back copies nothing.
  constexpr std::uint64_t kShownTextDraws = 600;
  if (drawSerial_ % 64 == 0)
    std::erase_if(shownTexts_, [&](const auto& kv) {
      return drawSerial_ - kv.second.lastDraw > kShownTextDraws;
    });
}

void SdlRenderer::setClip(const SDL_Rect& clip) {
  SDL_RenderSetClipRect(renderer_, &clip);
}

SDL_Rect SdlRenderer::moved(SDL_Rect r) const {
  r.y += dy_;
  if (own_.scale != 1) {
    const float s = own_.scale;
    const int w = static_cast<int>(std::lround(static_cast<float>(r.w) * s));
    const int h = static_cast<int>(std::lround(static_cast<float>(r.h) * s));
    r.x =
        own_.centre.x + static_cast<int>(std::lround(static_cast<float>(r.x - own_.centre.x) * s));
    r.y = own_.centre.y + dy_ +
          static_cast<int>(std::lround(static_cast<float>(r.y - dy_ - own_.centre.y) * s));
    r.w = w;
    r.h = h;
  }
  r.x += own_.dx;
  return r;
}

SdlRenderer::OwnMotion SdlRenderer::ownMotion(const Object& o, const SDL_Rect& box) const {
  OwnMotion m;
  m.centre = {box.x + box.w / 2, box.y + box.h / 2};
  if (!motion_) return m;
  if (auto p = motion_->progress(Motion::Kind::Pop, &o)) {
    m.scale = 0.6f + 0.4f * easeOutBack(*p);
  } else if (auto q = motion_->progress(Motion::Kind::Break, &o)) {
    m.scale = 1 - 0.3f * std::sin(kPi * *q);
    m.dx = static_cast<int>(
        std::lround(std::sin(*q * 6 * kPi) * (1 - *q) * 0.12f * static_cast<float>(box.w)));
  }
  return m;
}

void SdlRenderer::drawObject(const Object& o, const InputField* focused) {
  if (!o.activeSelf()) return;
  SDL_Rect clip = intersect(pixels(o.clipRect()), output_);
  // Children are clipped at least as tightly as their parent: nothing below can show.
  if (clip.w <= 0 || clip.h <= 0) return;
  const float alphaBefore = alpha_;
  const int dyBefore = dy_;
  int rise = 0;
  if (auto p = motion_ ? motion_->progress(Motion::Kind::Appear, &o) : std::nullopt) {
    alpha_ *= easeOut(*p);
    rise = static_cast<int>(std::lround((1 - easeOut(*p)) * kRise * o.pixelsPerUnit()));
  }
  SDL_Rect box = pixels(o.screenRect());
  SDL_Rect visible = intersect(box, clip);
  if (visible.w > 0 && visible.h > 0) {
    own_ = ownMotion(o, box);
    if (auto* image = o.get<Image>()) drawImage(o, *image, moved(box), clip);
    if (auto* text = o.get<Text>()) {
      setClip(clip);
      drawText(o, *text, box);
    }
    own_ = {};
  }
  // A panel's first child is its dim, which stays in place; the rest is its card, rising.
  bool first = true;
  for (auto& child : o.children()) {
    dy_ = dyBefore + (first ? 0 : rise);
    first = false;
    drawObject(*child, focused);
  }
  dy_ = dyBefore;
  if (focused) {
    if (auto* field = o.get<InputField>(); field == focused) drawCaret(*field, clip);
  }
  if (&o == pressed_ && visible.w > 0 && visible.h > 0) drawPressedShade(o, moved(box), clip);
  alpha_ = alphaBefore;
}

void SdlRenderer::drawPressedShade(const Object& o, const SDL_Rect& box, const SDL_Rect& clip) {
  if (auto* image = o.get<Image>(); image && image->color().a > 0) {
    drawShape(o, *image, kPressedShade, box, clip);
    return;
  }
  setClip(clip);
  SDL_SetRenderDrawColor(renderer_, channel(kPressedShade.r), channel(kPressedShade.g),
                         channel(kPressedShade.b), channel(kPressedShade.a));
  SDL_RenderFillRect(renderer_, &box);
}

void SdlRenderer::drawImage(const Object& o, const Image& image, const SDL_Rect& box,
                            const SDL_Rect& clip) {
  drawShape(o, image, image.color(), box, clip);
}

void SdlRenderer::drawShape(const Object& o, const Image& image, Color c, const SDL_Rect& box,
                            const SDL_Rect& clip) {
  const Color own = c;
  c.a *= alpha_;
  if (c.a <= 0 || image.fill() <= 0) return;
  SDL_Rect area = clip;
  if (image.fill() < 1) {
    SDL_Rect share{box.x, box.y, offset(box.w, image.fill()), box.h};
    area = intersect(area, share);
    if (area.w <= 0 || area.h <= 0) return;
  }
  setClip(area);
  float ppu = o.pixelsPerUnit();
  int shortest = std::min(box.w, box.h);

  if (image.picture().empty()) {
    int corner = image.radius() > 0 ? std::min(px(image.radius(), ppu), shortest / 2) : 0;
    if (corner >= 1) {
      if (drawCard(kRoundedSquare, own, box, corner,
                   [&] { return pictures_.roundedSquare(corner, drawSerial_); }))
        return;
      PictureTexture t = pictures_.roundedSquare(corner, drawSerial_);
      if (t.texture) {
        tint(t.texture, c);
        drawNineSlice(t, box, corner);
        return;
      }
    }
    // An opaque fill needs no blending, which a software renderer pays for per pixel.
    Uint8 alpha = channel(c.a);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), alpha);
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }

  if (image.slice() > 0) {
    int corner = std::max(1, std::min(px(image.slice(), ppu), shortest / 2));
    if (drawCard(image.picture().name, own, box, corner, [&] {
          return pictures_.get(image.picture(), 3 * corner, 3 * corner, drawSerial_);
        }))
      return;
    PictureTexture t = pictures_.get(image.picture(), 3 * corner, 3 * corner, drawSerial_);
    if (!t.texture) return;
    tint(t.texture, c);
    drawNineSlice(t, box, corner);
    return;
  }

  SDL_Rect dst = box;
  if (image.preserveAspect()) {
    auto native = pictures_.nativeSize(image.picture());
    if (!native || native->x <= 0 || native->y <= 0) return;
    float scale = std::min(box.w / native->x, box.h / native->y);
    int w = static_cast<int>(std::lround(native->x * scale));
    int h = static_cast<int>(std::lround(native->y * scale));
    dst = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  PictureTexture t = pictures_.get(image.picture(), dst.w, dst.h, drawSerial_);
  if (!t.texture) return;
  tint(t.texture, c);
  SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

template <class Source>
bool SdlRenderer::drawCard(std::string_view picture, const Color& c, const SDL_Rect& box,
                           int corner, const Source& source) {
  // A card scaled by motion changes size every frame: not worth keeping.
  if (!keeping_ || !cards_.usable() || own_.scale != 1) return false;
  const CardLook look{picture, box.w, box.h, corner, sdlColor(c)};
  const Uint8 fade = channel(alpha_);
  if (cards_.drawKept(look, {box.x, box.y}, fade, drawSerial_)) return true;
  if (!cards_.keep(look, source())) return false;
  return cards_.drawKept(look, {box.x, box.y}, fade, drawSerial_);
}

void SdlRenderer::drawNineSlice(const PictureTexture& t, const SDL_Rect& box, int corner) {
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_RectEmpty(&clip)) clip = output_;
  int sx[4] = {0, t.w / 3, t.w - t.w / 3, t.w};
  int sy[4] = {0, t.h / 3, t.h - t.h / 3, t.h};
  int dx[4] = {box.x, box.x + corner, box.x + box.w - corner, box.x + box.w};
  int dy[4] = {box.y, box.y + corner, box.y + box.h - corner, box.y + box.h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      copyVisiblePart(renderer_, t.texture, src, dst, clip);
    }
}

std::string_view SdlRenderer::shownText(const Object& o, const Text& text) {
  ShownLabel& s = shownTexts_[&text];
  s.lastDraw = drawSerial_;
  // What is shown depends on the stored text, its language and on whether it is typed text
  // alone, so a new label at a gone one's address is told apart by these three.
  const bool asTyped = ShowsTypedText(o, text);
  if (s.stored != text.text() || s.asTyped != asTyped || s.language != text.language()) {
    s.stored = text.text();
    s.asTyped = asTyped;
    s.language = text.language();
    s.shown = ShownText(o, text);
  }
  return s.shown;
}

TextRequest SdlRenderer::requestFor(const Object& o, const Text& text, const SDL_Rect& box) {
  TextRequest r;
  r.text = shownText(o, text);
  float ppu = o.pixelsPerUnit();
  r.maxPx = px(text.size(), ppu);
  r.minPx = std::min(r.maxPx, px(text.minSize(), ppu));
  r.style = (text.bold() ? FontSet::Bold : 0) | (text.italic() ? FontSet::Italic : 0) |
            (text.phonetic() ? FontSet::Phonetic : 0);
  r.wrap = text.wrap();
  r.align = text.align();
  r.boxW = box.w;
  r.boxH = box.h;
  // Kept labels are rasterised in their colour; otherwise white, tinted as they are drawn.
  if (keeping_) {
    const SDL_Color c = sdlColor(text.color());
    r.rgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
  }
  return r;
}

void SdlRenderer::drawText(const Object& o, const Text& text, const SDL_Rect& box) {
  Color c = text.color();
  c.a *= alpha_;
  if (c.a <= 0 || text.text().empty()) return;
  const TextImage* img = texts_.get(requestFor(o, text, box), drawSerial_);
  if (!img) return;
  SDL_Rect dst{box.x + offset(box.w - img->layoutW, alignShare(text.align())),
               box.y + offset(box.h - img->layoutH, valignShare(text.valign())), img->w, img->h};
  if (focused_ && focused_->label() == &text) dst.x -= caretScroll(*focused_);
  dst = moved(dst);
  // A kept label is in its colour already: only its alpha (and a fade's) is left to apply.
  tint(img->texture, keeping_ ? Color{1, 1, 1, c.a} : c);
  SDL_RenderCopy(renderer_, img->texture, nullptr, &dst);
}

SDL_Rect SdlRenderer::caretRect(const InputField& field) {
  const Text* label = field.label();
  const Object& lo = label->object();
  SDL_Rect box = pixels(lo.screenRect());
  TextRequest request = requestFor(lo, *label, box);
  const TextImage* img = request.text.empty() ? nullptr : texts_.get(request, drawSerial_);
  int size = img ? img->px : request.maxPx;
  int lineH = img ? img->layoutH : static_cast<int>(std::lround(size * 1.36));
  int lineW = img ? img->firstLineW : 0;
  int layoutW = img ? img->layoutW : 0;
  int x = box.x + offset(box.w - layoutW, alignShare(label->align())) +
          offset(layoutW - lineW, alignShare(label->align()));
  if (!field.text().empty() && field.text() == label->text())
    x += texts_.measure(field.text().substr(0, field.caret()), request.style, size);
  int top = box.y + offset(box.h - lineH, valignShare(label->valign()));
  int caretH = static_cast<int>(std::lround(size * 1.15));
  int width = std::max(2, static_cast<int>(std::lround(size / 16.0)));
  return {x, top + (lineH - caretH) / 2, width, caretH};
}

int SdlRenderer::caretScroll(const InputField& field) {
  // An answer longer than its field slides left so that the caret stays in view.
  SDL_Rect box = pixels(field.label()->object().screenRect());
  SDL_Rect caret = caretRect(field);
  return std::max(0, caret.x + caret.w - (box.x + box.w));
}

void SdlRenderer::drawCaret(const InputField& field, const SDL_Rect& fieldClip) {
  const Text* label = field.label();
  if (!label || !label->object().shownInHierarchy()) return;
  SDL_Rect caret = caretRect(field);
  caret.x -= caretScroll(field);
  setClip(intersect(fieldClip, pixels(label->object().clipRect())));
  const Color& c = label->color();
  SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), 255);
  SDL_RenderFillRect(renderer_, &caret);
}

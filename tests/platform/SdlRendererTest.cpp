// The SDL renderer draws a hand-built tree headless on a software renderer; the pixels at known
// places show what was drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/AssetCatalog.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/LayoutEngine.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlScreenshot.h"
#include "support/BoxAt.h"
#include "support/TestApp.h"

namespace {

constexpr int kW = 540, kH = 960;  // half the 1080 x 1920 reference: half a pixel per unit

struct Rgb {
  int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 v = reinterpret_cast<Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

bool near(Rgb p, Rgb want, int tolerance = 8) {
  return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
         std::abs(p.b - want.b) <= tolerance;
}

const Rgb kBackground{250, 247, 242};
const Rgb kInk{31, 41, 68};

Image& image(Object& o, Color c) {
  auto& img = o.add(std::make_unique<Image>());
  img.setColor(c);
  return img;
}

class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() : assets_(TEMPORA_SOURCE_ASSETS), shot_(assets_, log_) {
    auto canvas = std::make_unique<Object>("Canvas");
    canvas->add(std::make_unique<CanvasScaler>());
    canvas_ = canvas.get();
    roots_.push_back(std::move(canvas));
  }

  SDL_Surface* render() {
    LayoutEngine::layout(roots_, kW, kH);
    SDL_Surface* s = shot_.capture(roots_, nullptr, kW, kH);
    if (!s) ADD_FAILURE() << "no surface";
    return s;
  }

  RecordingLog log_;
  AssetCatalog assets_;
  SdlScreenshot shot_;
  ObjectForest roots_;
  Object* canvas_ = nullptr;
};

TEST_F(SdlRendererTest, PlainImagesHiddenSubtreesAndFill) {
  image(box(*canvas_, "Red", 100, 100, 200, 200), {1, 0, 0, 1});
  Object& hidden = box(*canvas_, "Hidden", 400, 100, 200, 200);
  image(hidden, {0, 0, 1, 1});
  image(box(hidden, "InsideHidden", 0, 0, 100, 100), {0, 1, 0, 1});
  hidden.setActive(false);
  image(box(*canvas_, "Half", 100, 400, 400, 200), {0, 1, 0, 1}).setFill(0.5f);

  SDL_Surface* s = render();
  ASSERT_TRUE(s);
  // Red spans pixels 50..150.
  EXPECT_TRUE(near(pixel(s, 100, 100), {255, 0, 0}));
  EXPECT_TRUE(near(pixel(s, 52, 52), {255, 0, 0}));
  EXPECT_TRUE(near(pixel(s, 48, 100), kBackground));
  // Neither the hidden image nor its child is drawn.
  EXPECT_TRUE(near(pixel(s, 250, 100), kBackground));
  EXPECT_TRUE(near(pixel(s, 210, 60), kBackground));
  // The half-filled bar spans 50..250 across: its left half only.
  EXPECT_TRUE(near(pixel(s, 60, 250), {0, 255, 0}));
  EXPECT_TRUE(near(pixel(s, 145, 250), {0, 255, 0}));
  EXPECT_TRUE(near(pixel(s, 155, 250), kBackground));
  EXPECT_TRUE(near(pixel(s, 240, 250), kBackground));
  SdlScreenshot::savePng(s, ::testing::TempDir() + "sdl_renderer_images.png", log_);
}

TEST_F(SdlRendererTest, TextDrawsInkInsideItsRectOnly) {
  Object& label = box(*canvas_, "Label", 100, 700, 600, 150);
  label.add(std::make_unique<Text>()).setText("Bonjour <i>tout</i> le monde");

  SDL_Surface* s = render();
  ASSERT_TRUE(s);
  // The label spans 50..350 across and 350..425 down.
  int inside = 0, outside = 0;
  for (int y = 300; y < 475; ++y)
    for (int x = 0; x < 400; ++x) {
      bool dark = near(pixel(s, x, y), kInk, 40);
      bool in = x >= 50 && x < 350 && y >= 350 && y < 425;
      (in ? inside : outside) += dark;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
  SdlScreenshot::savePng(s, ::testing::TempDir() + "sdl_renderer_text.png", log_);
}

TEST_F(SdlRendererTest, MissingPictureIsLoggedAndNotDrawn) {
  Image& img = image(box(*canvas_, "Missing", 100, 100, 200, 200), {1, 0, 0, 1});
  img.setPicture({"no-such-picture"});
  Image& card = image(box(*canvas_, "Card", 400, 100, 200, 200), Color::white());
  card.setPicture({"circle"});

  SDL_Surface* s = render();
  ASSERT_TRUE(s);
  EXPECT_TRUE(near(pixel(s, 100, 100), kBackground));
  EXPECT_TRUE(near(pixel(s, 250, 100), {255, 255, 255}));  // the circle's centre
  EXPECT_TRUE(near(pixel(s, 202, 52), kBackground));       // outside the circle, in its box
  int errors = 0;
  for (auto& [level, line] : log_.lines)
    errors += level == "error" && line.find("no-such-picture") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

TEST_F(SdlRendererTest, PressedControlIsShadedInItsOwnShape) {
  // A white round button with a white label box inside it, and a plain square one beside it.
  Object& round = box(*canvas_, "Round", 100, 100, 300, 300);
  image(round, Color::white()).setPicture({"circle"});
  image(box(round, "Inside", 100, 100, 100, 100), Color::white());
  Object& square = box(*canvas_, "Square", 500, 100, 300, 300);
  image(square, Color::white());

  struct Case {
    const char* what;
    const Object* pressed;
    bool roundShaded, squareShaded;
  } cases[] = {{"nothing pressed", nullptr, false, false},
               {"the round button", &round, true, false},
               {"the square button", &square, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutEngine::layout(roots_, kW, kH);
    SDL_Surface* s = shot_.capture(roots_, nullptr, kW, kH, c.pressed);
    ASSERT_TRUE(s);
    auto shaded = [&](int x, int y) {
      Rgb p = pixel(s, x, y);
      return p.r < 235 && p.b > p.r;  // white darkened towards ink
    };
    EXPECT_EQ(shaded(125, 125), c.roundShaded) << "the round button's own child too";
    EXPECT_EQ(shaded(125, 80), c.roundShaded);
    EXPECT_EQ(shaded(325, 125), c.squareShaded);
    // The round button's corners lie outside its shape: never shaded.
    EXPECT_TRUE(near(pixel(s, 54, 54), kBackground));
  }
}

TEST_F(SdlRendererTest, MotionIsDrawnAsItGoesAndFinishedBeforeAnyFrame) {
  image(box(*canvas_, "Red", 100, 100, 200, 200), {1, 0, 0, 1});
  // A panel: a dim over everything, then a blue card at 200..400 x 400..500 pixels.
  Object& panel = box(*canvas_, "Panel", 0, 0, 1080, 1920);
  image(box(panel, "Dim", 0, 0, 1080, 1920), {0, 0, 0, 0.5f});
  image(box(panel, "Card", 400, 800, 400, 200), {0, 0, 1, 1});

  struct Case {
    const char* what;
    Motion::Kind kind;
    const Object* target;
    int frames;  // of 1/60 s
    Rgb square;  // the red square's centre, under the dim
    bool cardInPlace;
  } cases[] = {
      {"a new screen, no frame yet", Motion::Kind::ScreenFade, nullptr, 0, {128, 0, 0}, true},
      {"a new screen, one frame in", Motion::Kind::ScreenFade, nullptr, 1, {219, 185, 181}, true},
      {"a new screen, finished", Motion::Kind::ScreenFade, nullptr, 20, {128, 0, 0}, true},
      {"a panel, no frame yet", Motion::Kind::Appear, &panel, 0, {128, 0, 0}, true},
      {"a panel, one frame in", Motion::Kind::Appear, &panel, 1, {226, 0, 0}, false},
      {"a panel, finished", Motion::Kind::Appear, &panel, 20, {128, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Motion motion;
    motion.start(c.kind, c.target);
    for (int i = 0; i < c.frames; ++i) motion.advance(1.0f / 60.0f);
    LayoutEngine::layout(roots_, kW, kH);
    SDL_Surface* s = shot_.capture(roots_, nullptr, kW, kH, nullptr, &motion);
    ASSERT_TRUE(s);
    EXPECT_TRUE(near(pixel(s, 100, 100), c.square, 14))
        << pixel(s, 100, 100).r << "," << pixel(s, 100, 100).g << "," << pixel(s, 100, 100).b;
    // The card's top row in place, and the band under it where a rising card still is.
    Rgb top = pixel(s, 300, 405), under = pixel(s, 300, 510);
    EXPECT_EQ(top.b > top.r + 30, c.cardInPlace) << top.r << "," << top.b;
    EXPECT_EQ(under.b > under.r + 30, !c.cardInPlace) << under.r << "," << under.b;
  }
}

// Drawn straight into a software renderer's output, or through a picture of its own as on a
// window's renderer: the same cross-fades, the same pixels, and an opaque output throughout.
TEST(SdlRendererWindow, ANewScreenCrossFadesOverTheOldOnesLastPicture) {
  std::vector<std::vector<Uint32>> pictures[2];
  for (bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "through a frame" : "into the output");
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    TestApp app;
    app.runtime.setScreenSize(kW, kH);
    SdlRenderer drawer(renderer.get(), app.context.assets, app.log);
    drawer.setFramed(framed);
    int faded = 0;
    auto picture = [&] {
      drawer.draw(app.runtime);
      SDL_RenderPresent(renderer.get());
      std::vector<Rgb> out;
      std::vector<Uint32> raw;
      for (int y = 0; y < kH; y += 8)
        for (int x = 0; x < kW; x += 8) {
          out.push_back(pixel(surface.get(), x, y));
          Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                               y * surface->pitch)[x];
          raw.push_back(v);
          // (Blending rounds an opaque pixel's alpha down by a level or two.)
          faded += (v >> 24) < 250;
        }
      pictures[framed].push_back(raw);
      return out;
    };
    // One frame into the fade: mostly the old picture, a quarter of the new one.
    const float shown =
        1 - std::pow(1 - (1.0f / 60.0f) / Motion::duration(Motion::Kind::ScreenFade), 3.0f);
    auto mix = [&](int a, int b) {
      return static_cast<int>(std::lround(a * (1 - shown) + b * shown));
    };
    app.open("Home");
    for (int i = 0; i < 20; ++i) app.frame();
    std::vector<Rgb> before = picture();
    // The two frames trade places at each change: every fade blends as the first one does.
    for (const char* next : {"Results", "Home", "ReferenceVerbList"}) {
      SCOPED_TRACE(next);
      app.open(next);
      app.frame();
      const std::vector<Rgb> during = picture();
      for (int i = 0; i < 20; ++i) app.frame();
      const std::vector<Rgb> after = picture();
      int compared = 0, matched = 0;
      for (std::size_t i = 0; i < before.size(); ++i) {
        const Rgb& a = before[i];
        const Rgb& b = after[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 120) continue;
        if (near(a, kBackground, 40)) continue;  // there a fade from the background looks alike
        ++compared;
        matched += near(during[i], {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)}, 12);
      }
      ASSERT_GT(compared, 50);
      EXPECT_GT(matched, compared * 9 / 10) << matched << " of " << compared;
      before = after;
    }
    // A picture that was faded out once is copied out whole when it is the frame again.
    EXPECT_EQ(faded, 0);
  }
  EXPECT_TRUE(pictures[0] == pictures[1]) << "both ways draw the same pixels";
}

}  // namespace

// A card far taller than the screen (a long list's background) shows the same edges and inside
// as a short one: only its visible part is copied, where the whole copy would have put it.
TEST_F(SdlRendererTest, AStretchedCardFarTallerThanTheScreenShowsItsEdgesAsAShortOne) {
  auto card = [&](const char* name, float x, float y, float h) {
    auto& img = image(box(*canvas_, name, x, y, 400, h), {1, 1, 1, 1});
    img.setPicture(Picture{"card"});
    img.setSlice(48);
  };
  card("Short", 40, 700, 400);       // pixels 20..220 across, 350..550 down
  card("Tall", 580, -40000, 81000);  // pixels 290..490 across, far past both ends
  SDL_Surface* s = render();
  ASSERT_TRUE(s);
  // Across the left edge, the border and a little inside, halfway down each card.
  for (int dx = 0; dx < 40; ++dx) {
    Rgb shortCard = pixel(s, 20 + dx, 450);
    Rgb tallCard = pixel(s, 290 + dx, 480);
    EXPECT_TRUE(near(tallCard, shortCard, 2))
        << dx << ": " << tallCard.r << "," << tallCard.g << "," << tallCard.b << " against "
        << shortCard.r << "," << shortCard.g << "," << shortCard.b;
  }
  // And the same all the way down the screen.
  for (int y = 0; y < kH; y += 37) EXPECT_TRUE(near(pixel(s, 290, y), pixel(s, 20, 450), 2)) << y;
}

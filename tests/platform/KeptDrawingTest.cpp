// Cards are drawn once at their size and tint and kept, labels tinted once: drawing a screen
// again makes none, a new size or tint makes one, a new output size forgets the old cards; and
// what is kept gives the picture that stretching and tinting in every frame gives, on the real
// screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "model/AppState.h"
#include "platform/AssetCatalog.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/LayoutEngine.h"
#include "platform/Log.h"
#include "platform/ScrollView.h"
#include "platform/sdl/SdlRenderer.h"
#include "reference/ReferenceVerbList.h"
#include "setup/VerbTensePicker.h"
#include "support/BoxAt.h"
#include "support/CountedAllocations.h"
#include "support/TestApp.h"

namespace {

constexpr int kW = 540, kH = 960;

struct Canvas {
  SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};

  Uint32 at(int x, int y) const {
    SDL_RenderFlush(renderer.get());
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<Uint32*>(row)[x];
  }
};

// `screen` opened at the canvas's size with every verb ticked, after its opening has settled.
void openSettled(TestApp& app, const std::string& screen) {
  app.state.referenceGroup = VerbGroup::Er;
  app.state.forTimedTest = true;
  app.runtime.setScreenSize(kW, kH);
  app.open(screen);
  for (int i = 0; i < 30; ++i) app.frame();
}

Image& card(Object& parent, const char* name, float x, float y, float w, float h) {
  auto& img = box(parent, name, x, y, w, h).add(std::make_unique<Image>());
  img.setPicture(Picture{"card"});
  img.setSlice(48);
  return img;
}

TEST(KeptCards, EachSizeAndTintIsDrawnOnceAndANewOutputSizeForgetsThem) {
  Canvas c;
  ASSERT_TRUE(c.renderer);
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  RecordingLog log;
  ObjectForest roots;
  roots.push_back(std::make_unique<Object>("Canvas"));
  roots.front()->add(std::make_unique<CanvasScaler>());
  Image& small = card(*roots.front(), "Small", 40, 40, 400, 300);
  card(*roots.front(), "Same", 500, 40, 400, 300);
  card(*roots.front(), "Big", 40, 400, 800, 600);
  SdlRenderer drawer(c.renderer.get(), assets, log);
  ASSERT_TRUE(drawer.cards().usable());
  auto draw = [&](int w, int h) {
    LayoutEngine::layout(roots, w, h);
    drawer.drawForest(roots, nullptr);
  };

  draw(kW, kH);
  EXPECT_EQ(drawer.cards().size(), 2u) << "two cards of one size and tint are one";
  EXPECT_EQ(drawer.cards().made(), 2u);
  EXPECT_GT(drawer.cards().bytes(), 0u);
  for (int i = 0; i < 100; ++i) draw(kW, kH);
  EXPECT_EQ(drawer.cards().made(), 2u) << "an unchanged screen makes no card";
  // The small card's middle, at pixels 20..220 x 20..170: white, then red once tinted.
  EXPECT_EQ(c.at(120, 95) & 0xffffff, 0xffffffu);
  small.setColor({1, 0, 0, 1});
  draw(kW, kH);
  EXPECT_EQ(drawer.cards().made(), 3u);
  EXPECT_EQ(c.at(120, 95) & 0xffffff, 0xff0000u);
  EXPECT_EQ(c.at(270, 95) & 0xffffff, 0xffffffu) << "the other card keeps its own tint";

  // A smaller output: the screen is laid out again and only the new sizes are kept.
  TextureHandle smaller(SDL_CreateTexture(c.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, 360, 640));
  ASSERT_EQ(SDL_SetRenderTarget(c.renderer.get(), smaller.get()), 0);
  draw(360, 640);
  EXPECT_EQ(drawer.cards().size(), 3u);
  EXPECT_EQ(drawer.cards().made(), 6u);
  SDL_SetRenderTarget(c.renderer.get(), nullptr);

  // A card forty screens tall keeps no more than strips of the screen's length for its edges.
  draw(kW, kH);
  const std::size_t before = drawer.cards().bytes();
  card(*roots.front(), "Tall", 40, -40000, 400, 81000);
  draw(kW, kH);
  const std::size_t sides = std::size_t(kW) * kH * 4;  // a screen's worth of pixels
  EXPECT_LT(drawer.cards().bytes() - before, sides / 2);
}

TEST(KeptLabels, AnUnchangedOrScrolledScreenRasterisesNoLabelAgain) {
  TestApp app;
  app.state.referenceGroup = VerbGroup::Er;
  app.runtime.setScreenSize(kW, kH);
  app.open("ReferenceVerbList");
  for (int i = 0; i < 30; ++i) app.frame();
  Canvas c;
  SdlRenderer drawer(c.renderer.get(), app.context.assets, app.log);
  ScrollView& list = *app.controller<ReferenceVerbList>().listScroll;
  const float range = list.range();
  ASSERT_GT(range, 1000);
  auto frames = [&](int n, bool scrolling) {
    for (int i = 0; i < n; ++i) {
      if (scrolling) list.setOffset(range * static_cast<float>(i % 50) / 49);
      app.frame();
      drawer.draw(app.runtime);
    }
    return std::make_pair(drawer.texts().made(), drawer.cards().made());
  };
  auto first = frames(1, false);
  EXPECT_GT(first.first, 10u);
  EXPECT_EQ(frames(100, false), first) << "an unchanged screen";
  // Once every row has been on screen, scrolling over them again makes nothing new.
  auto scrolled = frames(50, true);
  EXPECT_GT(scrolled.first, first.first);
  EXPECT_EQ(frames(100, true), scrolled) << "scrolled over rows already shown";
}

TEST(KeptDrawing, AScrolledFrameOfRowsAlreadyShownAllocatesNothing) {
  struct Case {
    const char* screen;
    ScrollView* (*list)(TestApp&);
  } cases[] = {
      {"ReferenceVerbList",
       [](TestApp& app) { return app.controller<ReferenceVerbList>().listScroll; }},
      {"VerbTensePicker",
       [](TestApp& app) {
         auto& picker = app.controller<VerbTensePicker>();
         picker.toggleVerbList();
         app.frame();
         return picker.listScroll;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.screen);
    TestApp app;
    openSettled(app, k.screen);
    ScrollView& list = *k.list(app);
    Canvas c;
    SdlRenderer drawer(c.renderer.get(), app.context.assets, app.log);
    // Two passes over the whole list: every row, label and card has been drawn once.
    const int steps = 40;
    auto scrollTo = [&](int step) {
      list.setOffset(list.range() * static_cast<float>(step) / steps);
      app.runtime.layout();
    };
    for (int pass = 0; pass < 2; ++pass)
      for (int step = 0; step <= steps; ++step) {
        scrollTo(step);
        drawer.drawForest(app.runtime.roots(), nullptr);
      }
    std::uint64_t drawing = 0;
    for (int step = steps; step >= 0; --step) {
      scrollTo(step);  // the layout pass is not the drawing's
      const std::uint64_t before = counted::allocations.load();
      drawer.drawForest(app.runtime.roots(), nullptr);
      drawing += counted::allocations.load() - before;
    }
    EXPECT_EQ(drawing, 0u);
  }
}

// Largest difference of one colour channel, and how many pixels differ at all.
struct Difference {
  int most = 0;
  int pixels = 0;
};

Difference compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  Difference d;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++d.pixels;
    for (int shift = 0; shift < 32; shift += 8)
      d.most = std::max(d.most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
  }
  return d;
}

TEST(KeptDrawing, TheRealScreensLookAsWhenStretchedAndTintedEachFrame) {
  struct Case {
    const char* screen;
    void (*prepare)(TestApp&);
  } cases[] = {
      {"Home", nullptr},
      {"ReferenceVerbList",
       [](TestApp& app) { app.controller<ReferenceVerbList>().listScroll->setOffset(700); }},
      {"VerbTensePicker",
       [](TestApp& app) {
         auto& picker = app.controller<VerbTensePicker>();
         picker.toggleVerbList();
         app.frame();
         picker.listScroll->setOffset(1500);
       }},
      {"Results", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.screen);
    TestApp app;
    openSettled(app, k.screen);
    if (k.prepare) k.prepare(app);
    app.frame();
    Canvas c;
    auto picture = [&](bool keeping) {
      SdlRenderer drawer(c.renderer.get(), app.context.assets, app.log);
      drawer.setKeeping(keeping);
      app.runtime.layout();
      drawer.drawForest(app.runtime.roots(), nullptr);
      SDL_RenderFlush(c.renderer.get());
      std::vector<Uint32> out;
      for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(c.surface->pixels) +
                                              y * c.surface->pitch);
        out.insert(out.end(), row, row + kW);
      }
      return std::make_pair(out, drawer.cards().made());
    };
    auto [stretched, none] = picture(false);
    auto [kept, made] = picture(true);
    EXPECT_EQ(none, 0u);
    EXPECT_GT(made, 0u);
    // Blending a tinted copy rounds edges' half-covered pixels a little differently.
    Difference d = compare(stretched, kept);
    EXPECT_LE(d.most, 4) << d.pixels << " pixels differ";
    EXPECT_LT(d.pixels, kW * kH / 25) << "by at most " << d.most;
  }
}

}  // namespace

// The mode, count and duration pickers on their real layouts: what each stores, where each
// leads, and the colour of the count buttons by stage style.

#include <gtest/gtest.h>

#include "SetupRoute.h"
#include "platform/Image.h"
#include "setup/SelectorNumVerbsEntretaimentScript.h"
#include "setup/SelectorTimeScript.h"
#include "setup/SelectorUnoEntretaimentScript.h"
#include "support/TestApp.h"

namespace {

GameState& state() {
  return GameState::Instance();
}

// The first button on screen that passes `arg` to `handler`.
Object* controlFor(TestApp& app, const std::string& handler, int arg) {
  Object* found = nullptr;
  std::function<void(Object&)> walk = [&](Object& o) {
    if (found) return;
    if (auto* b = o.get<Button>(); b && b->onTap().handler && b->onTap().handler->name == handler &&
                                   b->onTap().intArg() && *b->onTap().intArg() == arg)
      found = &o;
    for (auto& c : o.children()) walk(*c);
  };
  for (auto& r : app.runtime.roots()) walk(*r);
  return found;
}

}  // namespace

TEST(ModePicker, TheTwoCardsStoreTheirStyleAndOpenTheCountPicker) {
  for (int style : {0, 1}) {
    TestApp app;
    app.open("SelectorUnoEntretaimentScene");
    state().TypeEntrenamiento = 7;
    ASSERT_TRUE(app.tap(controlFor(app, "goToMode", style)));
    EXPECT_EQ(state().TypeEntrenamiento, style);
    EXPECT_EQ(app.runtime.screenName(), "SelectorNumVerbsEntretaimentScene");
  }
}

TEST(ModePicker, BackLeadsHome) {
  TestApp app;
  app.open("SelectorUnoEntretaimentScene");
  auto& mode = app.controller<SelectorUnoEntretaimentScript>();
  EXPECT_EQ(routeOf(app, [&] { mode.goBack(); }), "MainScene");
}

TEST(CountPicker, TheButtonsTakeTheColourOfTheStageStyle) {
  struct Case {
    int style;
    Color colour;
  } cases[] = {{0, {0.30980393f, 0.6313726f, 0.7058824f, 1}},
               {1, {1, 0.2509804f, 0.36078432f, 1}},
               {2, Color::white()},
               {-1, Color::white()}};
  for (const Case& c : cases) {
    TestApp app;
    state().TypeEntrenamiento = c.style;
    app.open("SelectorNumVerbsEntretaimentScene");
    auto& count = app.controller<SelectorNumVerbsEntretaimentScript>();
    ASSERT_EQ(count.botones.size(), 4u);
    for (Image* boton : count.botones) {
      ASSERT_NE(boton, nullptr);
      EXPECT_EQ(boton->color(), c.colour) << "style " << c.style;
    }
  }
}

TEST(CountPicker, OffersFiveTenFifteenAndTwentyAndStoresTheCountAsGiven) {
  for (int n : {5, 10, 15, 20}) {
    TestApp app;
    app.open("SelectorNumVerbsEntretaimentScene");
    ASSERT_TRUE(app.tap(controlFor(app, "goToNum", n))) << n;
    EXPECT_EQ(state().NumVerbos, n);
    EXPECT_EQ(app.runtime.screenName(), "SelectorVerbosScene");
  }
  TestApp app;
  app.open("SelectorNumVerbsEntretaimentScene");
  auto& count = app.controller<SelectorNumVerbsEntretaimentScript>();
  EXPECT_EQ(routeOf(app, [&] { count.goToNum(37); }), "SelectorVerbosScene");
  EXPECT_EQ(state().NumVerbos, 37);
}

TEST(CountPicker, BackLeadsToTheModePickerAndHomeHome) {
  TestApp app;
  app.open("SelectorNumVerbsEntretaimentScene");
  EXPECT_EQ(routeOf(app, [&] { app.controller<SelectorNumVerbsEntretaimentScript>().goBack(); }),
            "SelectorUnoEntretaimentScene");
  app.open("SelectorNumVerbsEntretaimentScene");
  EXPECT_EQ(routeOf(app, [&] { app.controller<SelectorNumVerbsEntretaimentScript>().goHome(); }),
            "MainScene");
}

TEST(DurationPicker, ADurationIsStoredInSecondsAndAsksForConfirmation) {
  TestApp app;
  app.open("SelectorTiempoTestScene");
  auto& time = app.controller<SelectorTimeScript>();
  ASSERT_NE(time.aviso, nullptr);
  EXPECT_FALSE(time.aviso->activeSelf());
  for (int minutes : {10, 15, 20}) {
    ASSERT_TRUE(app.tap(controlFor(app, "goToTest", minutes))) << minutes;
    EXPECT_EQ(state().TiempoSeleccionado, minutes * 60);
    EXPECT_TRUE(time.aviso->shownInHierarchy());
    ASSERT_TRUE(app.tap(app.find("Canvas/Confirm/Card/Cancel")));
    EXPECT_FALSE(time.aviso->activeSelf());
  }
  time.goToTest(15);
  EXPECT_EQ(state().TiempoSeleccionado, 900);
}

TEST(DurationPicker, TheLastDurationChosenIsTheOneTheTestStartsWith) {
  TestApp app;
  app.open("SelectorTiempoTestScene");
  auto& time = app.controller<SelectorTimeScript>();
  time.goToTest(10);
  time.closeAviso();
  time.goToTest(20);
  EXPECT_EQ(routeOf(app, [&] { app.tap(app.find("Canvas/Confirm/Card/Start")); }), "TestScene");
  EXPECT_EQ(state().TiempoSeleccionado, 1200);
}

TEST(DurationPicker, BackLeadsToTheVerbPickerAndHomeHome) {
  TestApp app;
  app.open("SelectorTiempoTestScene");
  EXPECT_EQ(routeOf(app, [&] { app.controller<SelectorTimeScript>().goBack(); }),
            "SelectorVerbosScene");
  app.open("SelectorTiempoTestScene");
  EXPECT_EQ(routeOf(app, [&] { app.controller<SelectorTimeScript>().goHome(); }), "MainScene");
}

TEST(SetupScreens, EachShowsItsStepAndItsFlowOnTheHeader) {
  struct Case {
    const char* screen;
    const char* step;
    const char* title;
    const char* bars;  // "#RRGGBB" of both header bars
  } cases[] = {{"SelectorUnoEntretaimentScene", "1", "Entraînement", "#2B9588"},
               {"SelectorNumVerbsEntretaimentScene", "2", "Entraînement", "#2B9588"},
               {"SelectorTiempoTestScene", "2", "Test 20/20", "#E25826"}};
  for (const Case& c : cases) {
    TestApp app;
    app.open(c.screen);
    EXPECT_EQ(app.find("Canvas/Header/Row/Step/Number")->get<Text>()->text(), c.step);
    EXPECT_EQ(app.find("Canvas/Header/Row/Title")->get<Text>()->text(), c.title);
    for (const char* bar : {"Canvas/Header/Bar1", "Canvas/Header/Bar2"})
      EXPECT_EQ(app.find(bar)->get<Image>()->color(), *Color::fromHex(c.bars)) << c.screen;
  }
}

// The group picker and the verb list on their real layouts, with the bundled bank and a small
// bank that interleaves the groups and leaves one empty.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/FichaFichaSciptableObject.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "reference/BotonSelectorVerboConsultaScript.h"
#include "reference/ReferenceFixture.h"
#include "reference/SelectorVerboConsultaScript.h"
#include "reference/VerboSelectConsultaScript.h"
#include "reference/VisorVerboConsultaScript.h"
#include "shell/MainSceneScript.h"
#include "support/TestApp.h"

namespace {

// Walks the group picker and the verb list the way a user does, by taps, wheel and drags, and
// checks the screen reached, the buttons built and the state left behind. The group number in the
// shared GameState links the screens: the picker writes it, the list builds its buttons from it,
// and it must survive a visit to the viewer so that the way back gives the same list. The fixture
// sets it directly before opening the list. Expected buttons come from filtering the bank by the
// same number.
struct VerbList : ReferenceFixture {
  using ReferenceFixture::ReferenceFixture;

  VerboSelectConsultaScript& open(int group) {
    GameState::Instance().ActiveUserVerb = group;
    // Each opening logs its own count line, so without this a second open() on the same app would
    // find two.
    app.log.lines.clear();
    app.open("VerbSelectorConsultaScene");
    return app.controller<VerboSelectConsultaScript>();
  }
  // In list order. The pointers go with the open screen, so copy what is needed before leaving it.
  std::vector<BotonSelectorVerboConsultaScript*> buttons() {
    return rows<VerboSelectConsultaScript, BotonSelectorVerboConsultaScript>();
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto* b : buttons()) out.push_back(b->verbTxt->text());
    return out;
  }
  // The bank's verbs of a group, in bank order.
  std::vector<const Verbo*> bankVerbs(int group) {
    // Points into the app's bank, not to copies, so the result stays usable after the screens
    // change.
    std::vector<const Verbo*> out;
    for (const Verbo& v : app.context.bank.verbos)
      if (static_cast<int>(v.tipo) == group) out.push_back(&v);
    return out;
  }
};

}  // namespace

TEST(GroupPicker, EachCardOpensTheListOfItsGroupAndBackGoesHome) {
  TestApp app;
  for (int group : {0, 1, 2}) {
    app.open("MainScene");
    app.controller<MainSceneScript>().goToVerbos();
    // Calling the controller directly only asks for the change of screen; this carries it out. The
    // taps below need no such step.
    app.runtime.applyPendingScreen();
    ASSERT_EQ(app.runtime.screenName(), "SelectorVerbosCnsultaScene");
    // A value no card writes, so the check after the tap cannot pass on a number left from before.
    GameState::Instance().ActiveUserVerb = -1;
    // In group order, so that the index is also the number the card must write.
    const char* cards[] = {"GroupAuxiliaires", "GroupEr", "GroupAutres"};
    ASSERT_TRUE(app.tap(app.find(std::string("Canvas/Scroll/Column/") + cards[group])));
    EXPECT_EQ(GameState::Instance().ActiveUserVerb, group);
    EXPECT_EQ(app.runtime.screenName(), "VerbSelectorConsultaScene");
  }
  app.open("SelectorVerbosCnsultaScene");
  EXPECT_TRUE(app.tap(app.find("Canvas/Header/Bar/BackButton")));
  EXPECT_EQ(app.runtime.screenName(), "MainScene");
}

TEST(GroupPicker, OpeningItWritesNothing) {
  TestApp app;
  // Not 0, so that a reset to zero on opening would show.
  GameState::Instance().ActiveUserVerb = 2;
  app.log.lines.clear();
  app.open("SelectorVerbosCnsultaScene");
  app.frame();
  EXPECT_EQ(GameState::Instance().ActiveUserVerb, 2);
  // The list's count line contains "verbos"; the picker must not log anything of the kind.
  for (auto& [level, line] : app.log.lines) EXPECT_EQ(line.find("verbos"), std::string::npos);
}

TEST(VerbListOfTheBundledBank, EachGroupShowsItsBannerAndEveryVerbInBankOrder) {
  VerbList list;
  for (int group : {0, 1, 2}) {
    SCOPED_TRACE(group);
    VerboSelectConsultaScript& screen = list.open(group);
    EXPECT_EQ(screen.bannerTxt->text(), kTitles[group]);
    EXPECT_EQ(screen.banner->color(), kLight[group]);
    auto expected = list.bankVerbs(group);
    auto buttons = list.buttons();
    // Equal sizes make it possible to index both lists with i, and the next check keeps the loop
    // from passing on two empty ones.
    ASSERT_EQ(buttons.size(), expected.size());
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->verbTxt->text(), expected[i]->verbo);
      EXPECT_EQ(buttons[i]->imgVerb->picture(), expected[i]->mini);
      EXPECT_EQ(buttons[i]->verbo.verbo, expected[i]->verbo);
      // A copy of the record that shares the bank's tense list.
      EXPECT_EQ(buttons[i]->verbo.tiempos, expected[i]->tiempos);
      EXPECT_TRUE(buttons[i]->object().shownInHierarchy());
      EXPECT_EQ(buttons[i]->object().rect().scale, (Vec3{1, 1, 1}));
    }
    // The template stays hidden outside the list.
    EXPECT_FALSE(screen.prefab->activeSelf());
    // The loop above compared the children of the list one by one with the bank, so a template
    // kept among them would shift or add an entry.
    EXPECT_NE(screen.prefab->parent(), screen.parentPrefab);
  }
}

TEST(VerbListOfTheBundledBank, TheLogLineCountsTheWholeBank) {
  VerbList list;
  // 7 is no group and lists nothing, yet the line is still logged with the full count: it is not
  // the number of buttons.
  for (int group : {0, 1, 2, 7}) {
    list.open(group);
    std::vector<std::string> info = list.app.infoLines();
    std::size_t count = 0;
    for (auto& line : info)
      if (line.rfind("verbos.verbos.", 0) == 0) {
        ++count;
        EXPECT_EQ(line,
                  "verbos.verbos.Count: " + std::to_string(list.app.context.bank.verbos.size()));
      }
    EXPECT_EQ(count, 1u);
  }
  EXPECT_GE(list.app.context.bank.verbos.size(), 160u);
}

TEST(VerbListOfTheBundledBank, AGroupNumberOfNoGroupKeepsTheAuthoredBannerAndListsNothing) {
  VerbList list;
  // The values just below and just above the valid range 0 to 2.
  for (int group : {-1, 3}) {
    VerboSelectConsultaScript& screen = list.open(group);
    EXPECT_EQ(screen.bannerTxt->text(), "Verbes");
    EXPECT_EQ(screen.banner->color(), Color::fromHex("#E2F1F6"));
    EXPECT_TRUE(list.buttons().empty());
  }
}

TEST(VerbListOfASmallBank, AnEmptyGroupShowsItsBannerAndNoButton) {
  VerbList list(kInterleavedBank);
  VerboSelectConsultaScript& screen = list.open(0);
  EXPECT_EQ(screen.bannerTxt->text(), "Verbes auxiliaires");
  EXPECT_EQ(screen.banner->color(), kLight[0]);
  EXPECT_TRUE(list.buttons().empty());
  // The count includes the other groups: three verbs of group 1 and two of group 2 make 5,
  // although this list is empty.
  EXPECT_EQ(list.app.infoLines().back(), "verbos.verbos.Count: 5");
}

TEST(VerbListOfASmallBank, VerbsOfOtherGroupsInBetweenAreSkipped) {
  VerbList list(kInterleavedBank);
  list.open(1);
  // The three come out in bank order with the verbs of group 2 left out, and the next opening
  // shows the reverse.
  EXPECT_EQ(list.names(), (std::vector<std::string>{"zapper", "zoner", "trop"}));
  list.open(2);
  EXPECT_EQ(list.names(), (std::vector<std::string>{"fuir", "Bâtir"}));
}

TEST(VerbListOfTheBundledBank, AVerbButtonOpensTheViewerAndBackRebuildsTheSameList) {
  VerbList list;
  list.open(2);
  // Copied as text, because the buttons themselves do not outlast the screen.
  std::vector<std::string> before = list.names();
  BotonSelectorVerboConsultaScript* third = list.buttons()[2];
  // Index 2 in the group's own verbs, not in the whole bank, to match the third button.
  const Verbo* bankVerb = list.bankVerbs(2)[2];
  ASSERT_TRUE(list.app.tap(&third->object()));
  EXPECT_EQ(list.app.runtime.screenName(), "VisorVerboConsultaScene");
  const Verbo& selected = GameState::Instance().VerbSelected;
  EXPECT_EQ(selected.verbo, bankVerb->verbo);
  EXPECT_EQ(selected.mini, bankVerb->mini);
  EXPECT_EQ(selected.tiempos, bankVerb->tiempos);
  // The viewer's back button relies on this: the list is rebuilt from the number still held here.
  EXPECT_EQ(GameState::Instance().ActiveUserVerb, 2);

  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/BackButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "VerbSelectorConsultaScene");
  EXPECT_EQ(list.names(), before);
}

TEST(VerbListOfTheBundledBank, BackGoesToThePickerAndHomeToTheHomeScreen) {
  VerbList list;
  list.open(1);
  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/BackButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "SelectorVerbosCnsultaScene");
  // The back button left the list, so it is opened again for the home button.
  list.open(1);
  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/HomeButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "MainScene");
}

TEST(VerbListOfTheBundledBank, TheGridScrollsToItsLastVerbByWheelDragAndFlick) {
  VerbList list;
  list.open(1);
  Runtime& rt = list.app.runtime;
  rt.layout();
  auto& scroll = *list.app.find("Canvas/Scroll")->get<ScrollView>();
  // Every scroll check below needs something to scroll.
  ASSERT_GT(scroll.range(), 0.f);
  Vec2 middle = scroll.object().screenRect().centre();

  rt.wheel(middle, -3);
  // Three wheel steps move 360 units, so one step is 120; a negative step goes down the list.
  EXPECT_FLOAT_EQ(scroll.offset(), 360.f);
  rt.pointerDown(middle);
  rt.pointerMove({middle.x, middle.y - 100});
  rt.pointerMove({middle.x, middle.y - 300});
  rt.pointerUp({middle.x, middle.y - 300});
  // Only the distance between press and release counts: the moves to 100 and 300 pixels give 300
  // in all, not 400. Pixels are turned into canvas units, so at 2 pixels per unit the list would
  // move 150, to 510.
  EXPECT_FLOAT_EQ(scroll.offset(), 360.f + 300.f / rt.root("Canvas")->pixelsPerUnit());
  // A flick carries on alone until the end of the list (it travels a quarter of its speed).
  scroll.release(4 * (scroll.range() + 1000));
  // With a range of 2000 the speed above is 12000, which would travel 3000 and so pass the end
  // from any starting point. The frames give the flick time to run out, and the offset must stop
  // at the range.
  for (int i = 0; i < 120; ++i) list.app.frame();
  EXPECT_FLOAT_EQ(scroll.offset(), scroll.range());

  BotonSelectorVerboConsultaScript* last = list.buttons().back();
  // The tap reaches the last button only because the list is now at its end.
  ASSERT_TRUE(list.app.tap(&last->object()));
  EXPECT_EQ(GameState::Instance().VerbSelected.verbo, list.bankVerbs(1).back()->verbo);
}

TEST(VerbListOfTheBundledBank, TheListKeepsItsPlaceOnTheWayBackFromAVerbAndAGroupStartsAtTheTop) {
  VerbList list;
  auto& screen = list.open(1);
  list.app.runtime.layout();
  // The offset of 400 set next must fit inside the range, or the place to come back to would not
  // be 400.
  ASSERT_GT(screen.lista->range(), 400.f);  // a list long enough to scroll
  screen.lista->setOffset(400);
  // A verb far down the list: it is on screen where the list was scrolled to.
  BotonSelectorVerboConsultaScript* verb = list.buttons().at(12);
  ASSERT_TRUE(list.app.tap(&verb->object()));
  ASSERT_EQ(list.app.runtime.screenName(), "VisorVerboConsultaScene");
  // The steps run in order and depend on it: the second starts from the list that the first one
  // returned to.
  struct Step {
    const char* how;
    std::function<void()> go;
    float offset;
  } steps[] = {
      {"back from the viewer", [&] { list.app.controller<VisorVerboConsultaScript>().goBack(); },
       400},
      {"the group chosen again",
       [&] {
         // Goes back to the picker and applies that change first, because the picker's controller
         // exists only once its screen is open. The change asked for by goToVerbs is applied in
         // the loop below.
         list.app.controller<VerboSelectConsultaScript>().goBack();
         list.app.runtime.applyPendingScreen();
         list.app.controller<SelectorVerboConsultaScript>().goToVerbs(1);
       },
       0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.how);
    s.go();
    list.app.runtime.applyPendingScreen();
    ASSERT_EQ(list.app.runtime.screenName(), "VerbSelectorConsultaScene");
    // Asks for the controller afresh, as the list screen has been built again since the offset was
    // set.
    EXPECT_FLOAT_EQ(list.app.controller<VerboSelectConsultaScript>().lista->offset(), s.offset);
  }
}

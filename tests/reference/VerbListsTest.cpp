// The group picker and the verb list on their real layouts, with the bundled bank and a small
// bank that interleaves the groups and leaves one empty.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/VerbBank.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "reference/ReferenceFixture.h"
#include "reference/ReferenceGroupPicker.h"
#include "reference/ReferenceVerbList.h"
#include "reference/VerbListButton.h"
#include "reference/VerbViewer.h"
#include "shell/HomeScreen.h"
#include "support/TestApp.h"

namespace {

// Checks which verbs the list screen shows for a group, how the screens around it lead to one
// another, and where the list stands after scrolling. The helper stores the group in the app state
// before it opens the screen, since that state is how the choice reaches the list. Expected values
// are read from the same bank the app loaded, so the bundled-bank tests hold when verbs are added.
// Opening the screen also empties the log, and row pointers belong to the screen now open, so
// tests fetch them again after moving between screens.
struct VerbList : ReferenceFixture {
  using ReferenceFixture::ReferenceFixture;

  // `group`: a VerbGroup number, as the group picker's cards give it.
  ReferenceVerbList& open(int group) {
    // The tests pass 0, 1 or 2, the numbers that name a group; value() relies on that.
    app.state.referenceGroup = verbGroupFromNumber(group).value();
    // Emptied before the screen opens, so the lines read afterwards come from this opening alone;
    // the test that counts log lines depends on it.
    app.log.lines.clear();
    app.open("ReferenceVerbList");
    return app.controller<ReferenceVerbList>();
  }
  std::vector<VerbListButton*> buttons() {
    return rows<ReferenceVerbList, VerbListButton>(&ReferenceVerbList::verbButtonParent);
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto* b : buttons()) out.push_back(b->verbLabel->text());
    return out;
  }
  // The bank's verbs of a group, in bank order.
  std::vector<const Verb*> bankVerbs(int group) {
    std::vector<const Verb*> out;
    // The pointers refer to the bank's own records, so they hold only while its verb list is left
    // unchanged.
    for (const Verb& v : app.context.bank.verbs)
      if (static_cast<int>(v.group) == group) out.push_back(&v);
    return out;
  }
};

}  // namespace

TEST(GroupPicker, EachCardOpensTheListOfItsGroupAndBackGoesHome) {
  TestApp app;
  for (int group : {0, 1, 2}) {
    app.open("Home");
    app.controller<HomeScreen>().openReference();
    // A direct call to a controller leaves the screen change pending, so it is applied here; the
    // taps below need no such step.
    app.runtime.applyPendingScreen();
    ASSERT_EQ(app.runtime.screenName(), "ReferenceGroups");
    // Each card writes its own group, whatever the choice before.
    app.state.referenceGroup = group == 2 ? VerbGroup::Auxiliary : VerbGroup::Other;
    const char* cards[] = {"GroupAuxiliary", "GroupEr", "GroupOther"};
    ASSERT_TRUE(app.tap(app.find(std::string("Canvas/Scroll/Column/") + cards[group])));
    // The choice set before the tap differs from the expected one in each round: Other for cards 0
    // and 1, Auxiliary for card 2. A card that wrote nothing would fail here.
    EXPECT_EQ(app.state.referenceGroup, static_cast<VerbGroup>(group));
    EXPECT_EQ(app.runtime.screenName(), "ReferenceVerbList");
  }
  app.open("ReferenceGroups");
  EXPECT_TRUE(app.tap(app.find("Canvas/Header/Bar/BackButton")));
  EXPECT_EQ(app.runtime.screenName(), "Home");
}

// A card's number that names no group (a layout's slip) is refused where it comes in: no
// group is chosen and the picker stays, saying why in the log.
TEST(GroupPicker, ANumberThatNamesNoGroupLeavesTheChoiceAndTheScreenAsTheyWere) {
  TestApp app;
  app.open("ReferenceGroups");
  app.state.referenceGroup = VerbGroup::Er;
  // One number just below the range 0 to 2, one just above it and one farther out.
  for (int number : {-1, 3, 7}) {
    SCOPED_TRACE(number);
    app.log.lines.clear();
    app.controller<ReferenceGroupPicker>().goToVerbs(number);
    // Without this a change of screen wrongly asked for would still be pending, and the next check
    // would pass regardless.
    app.runtime.applyPendingScreen();
    EXPECT_EQ(app.runtime.screenName(), "ReferenceGroups");
    EXPECT_EQ(app.state.referenceGroup, VerbGroup::Er);
    ASSERT_EQ(app.log.lines.size(), 1u);
    EXPECT_EQ(app.log.lines[0].first, "error");
    EXPECT_NE(app.log.lines[0].second.find(std::to_string(number)), std::string::npos);
  }
}

TEST(GroupPicker, OpeningItWritesNothing) {
  TestApp app;
  app.state.referenceGroup = VerbGroup::Other;
  app.log.lines.clear();
  app.open("ReferenceGroups");
  // A frame is run too, so that work done after opening is also covered.
  app.frame();
  EXPECT_EQ(app.state.referenceGroup, VerbGroup::Other);
  for (auto& [level, line] : app.log.lines) EXPECT_EQ(line.find("verbos"), std::string::npos);
}

TEST(VerbListOfTheBundledBank, EachGroupShowsItsBannerAndEveryVerbInBankOrder) {
  VerbList list;
  for (int group : {0, 1, 2}) {
    SCOPED_TRACE(group);
    ReferenceVerbList& screen = list.open(group);
    EXPECT_EQ(screen.bannerLabel->text(), kTitles[group]);
    EXPECT_EQ(screen.banner->color(), kLight[group]);
    auto expected = list.bankVerbs(group);
    auto buttons = list.buttons();
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(buttons.size(), expected.size());
    // Two empty lists would match and the loop would check nothing.
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->verbLabel->text(), expected[i]->name);
      EXPECT_EQ(buttons[i]->verbPicture->picture(), expected[i]->picture);
      EXPECT_EQ(buttons[i]->verb.name, expected[i]->name);
      // A copy of the record that shares the bank's tense list.
      EXPECT_EQ(buttons[i]->verb.sharedTenses, expected[i]->sharedTenses);
      EXPECT_TRUE(buttons[i]->object().shownInHierarchy());
      EXPECT_EQ(buttons[i]->object().rect().scale, (Vec3{1, 1, 1}));
    }
    // The template stays hidden outside the list.
    EXPECT_FALSE(screen.verbButtonTemplate->activeSelf());
    // Were the template a child of the list, buttons() would count it as one more verb.
    EXPECT_NE(screen.verbButtonTemplate->parent(), screen.verbButtonParent);
  }
}

// The count of the whole bank is said nowhere but in the log: one info line per opening, whatever
// the group.
TEST(VerbListOfTheBundledBank, EachOpeningLogsTheSizeOfTheWholeBankOnce) {
  VerbList list;
  // With 160 verbs the ending sought is ": 160". The colon and space keep a longer number such as
  // 1160 from matching, and the length test below asks for some text before it.
  const std::string size = ": " + std::to_string(list.app.context.bank.verbs.size());
  for (int group : {0, 1, 2}) {
    list.open(group);
    std::size_t count = 0;
    for (auto& line : list.app.infoLines())
      count += line.size() > size.size() && line.ends_with(size);
    EXPECT_EQ(count, 1u) << group;
  }
  EXPECT_GE(list.app.context.bank.verbs.size(), 160u);
}

TEST(VerbListOfASmallBank, AnEmptyGroupShowsItsBannerAndNoButton) {
  VerbList list(kInterleavedBank);
  ReferenceVerbList& screen = list.open(0);
  EXPECT_EQ(screen.bannerLabel->text(), "Verbes auxiliaires");
  EXPECT_EQ(screen.banner->color(), kLight[0]);
  EXPECT_TRUE(list.buttons().empty());
}

TEST(VerbListOfASmallBank, VerbsOfOtherGroupsInBetweenAreSkipped) {
  VerbList list(kInterleavedBank);
  list.open(1);
  // Not alphabetical: "trop" comes after "zoner", so a list that sorted its verbs would fail.
  EXPECT_EQ(list.names(), (std::vector<std::string>{"zapper", "zoner", "trop"}));
  list.open(2);
  EXPECT_EQ(list.names(), (std::vector<std::string>{"fuir", "Bâtir"}));
}

TEST(VerbListOfTheBundledBank, AVerbButtonOpensTheViewerAndBackRebuildsTheSameList) {
  VerbList list;
  list.open(2);
  // Copied as strings, because the tap below leaves the screen that holds the labels.
  std::vector<std::string> before = list.names();
  VerbListButton* third = list.buttons()[2];
  const Verb* bankVerb = list.bankVerbs(2)[2];
  ASSERT_TRUE(list.app.tap(&third->object()));
  EXPECT_EQ(list.app.runtime.screenName(), "VerbViewer");
  const Verb& selected = list.app.state.viewedVerb;
  EXPECT_EQ(selected.name, bankVerb->name);
  EXPECT_EQ(selected.picture, bankVerb->picture);
  EXPECT_EQ(selected.sharedTenses, bankVerb->sharedTenses);
  EXPECT_EQ(list.app.state.referenceGroup, VerbGroup::Other);

  // The viewer is open now, so this path finds its own back button, not the list's.
  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/BackButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "ReferenceVerbList");
  EXPECT_EQ(list.names(), before);
}

TEST(VerbListOfTheBundledBank, BackGoesToThePickerAndHomeToTheHomeScreen) {
  VerbList list;
  list.open(1);
  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/BackButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "ReferenceGroups");
  list.open(1);
  ASSERT_TRUE(list.app.tap(list.app.find("Canvas/Banner/Bar/HomeButton")));
  EXPECT_EQ(list.app.runtime.screenName(), "Home");
}

TEST(VerbListOfTheBundledBank, TheGridScrollsToItsLastVerbByWheelDragAndFlick) {
  VerbList list;
  list.open(1);
  Runtime& rt = list.app.runtime;
  // The scroll range and the screen rectangle below are read from the laid-out screen.
  rt.layout();
  auto& scroll = *list.app.find("Canvas/Scroll")->get<ScrollView>();
  ASSERT_GT(scroll.range(), 0.f);
  Vec2 middle = scroll.object().screenRect().centre();

  rt.wheel(middle, -3);
  // Three notches move 360 units, 120 each.
  EXPECT_FLOAT_EQ(scroll.offset(), 360.f);
  rt.pointerDown(middle);
  rt.pointerMove({middle.x, middle.y - 100});
  rt.pointerMove({middle.x, middle.y - 300});
  rt.pointerUp({middle.x, middle.y - 300});
  // The pointer travels 300 pixels in all, turned into canvas units: at 2 pixels per unit the drag
  // would add 150, giving 510. Moving towards smaller y raises the offset.
  EXPECT_FLOAT_EQ(scroll.offset(), 360.f + 300.f / rt.root("Canvas")->pixelsPerUnit());
  // A flick carries on alone until the end of the list (it travels a quarter of its speed).
  scroll.release(4 * (scroll.range() + 1000));
  for (int i = 0; i < 120; ++i) list.app.frame();
  EXPECT_FLOAT_EQ(scroll.offset(), scroll.range());

  VerbListButton* last = list.buttons().back();
  ASSERT_TRUE(list.app.tap(&last->object()));
  EXPECT_EQ(list.app.state.viewedVerb.name, list.bankVerbs(1).back()->name);
}

TEST(VerbListOfTheBundledBank, TheListKeepsItsPlaceOnTheWayBackFromAVerbAndAGroupStartsAtTheTop) {
  VerbList list;
  auto& screen = list.open(1);
  list.app.runtime.layout();
  // With a shorter range the offset of 400 set next could not be reached.
  ASSERT_GT(screen.listScroll->range(), 400.f);  // a list long enough to scroll
  screen.listScroll->setOffset(400);
  // A verb far down the list: it is on screen where the list was scrolled to.
  VerbListButton* verb = list.buttons().at(12);
  ASSERT_TRUE(list.app.tap(&verb->object()));
  ASSERT_EQ(list.app.runtime.screenName(), "VerbViewer");
  struct Step {
    const char* how;
    std::function<void()> go;
    float offset;
  } steps[] = {
      {"back from the viewer", [&] { list.app.controller<VerbViewer>().goBack(); }, 400},
      {"the group chosen again",
       [&] {
         list.app.controller<ReferenceVerbList>().goBack();
         // The picker must be the open screen before its controller is asked for; the change made
         // by goToVerbs is applied in the loop below.
         list.app.runtime.applyPendingScreen();
         list.app.controller<ReferenceGroupPicker>().goToVerbs(1);
       },
       0},
  };
  // The steps run in order on one app: the second starts from the list the first came back to,
  // still at 400, so its 0 shows that choosing the group resets the place.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.how);
    s.go();
    list.app.runtime.applyPendingScreen();
    ASSERT_EQ(list.app.runtime.screenName(), "ReferenceVerbList");
    EXPECT_FLOAT_EQ(list.app.controller<ReferenceVerbList>().listScroll->offset(), s.offset);
  }
}

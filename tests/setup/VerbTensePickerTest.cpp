// The verb and tense picker on its real layout and bank: its look in each flow, fold and
// unfold, the select-all helpers, the per-frame step, the warning panel and the routes out.

#include <gtest/gtest.h>

#include "SetupRoute.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "setup/VerbTensePicker.h"
#include "support/TestApp.h"

namespace {

// The header bars are compared with these by EXPECT_EQ, with no tolerance for a nearby shade, so a
// change to either flow's colour has to be made here as well.
constexpr Color kTestFlow{0.8862745f, 0.34509805f, 0.14901961f, 1};
constexpr Color kTrainingFlow{0.16862746f, 0.58431375f, 0.53333336f, 1};

struct Picker : ::testing::Test {
  // The flow flag is written before the screen opens, because the tests read the title, step and
  // colours straight after this call without running a frame. Each call may build a new picker, so
  // fetch pointers and references from picker() again after it.
  void open(bool test) {
    app.state.forTimedTest = test;
    app.open("VerbTensePicker");
  }
  VerbTensePicker& picker() { return app.controller<VerbTensePicker>(); }
  // Scrolls the picker so that `o` sits in the middle of its view, as the learner would.
  Object* reveal(Object* o) {
    // Lay out first, so that the rectangles read below reflect any fold or unfold done just
    // before.
    app.runtime.layout();
    auto* scroll = app.find("Canvas/Scroll")->get<ScrollView>();
    const Rect& view = scroll->object().screenRect();
    float ppu = scroll->object().pixelsPerUnit();
    float centre = o->screenRect().y + o->screenRect().h / 2;
    // Rectangles are in pixels and the offset is in layout units, hence the division. With a view
    // at y 100 and 600 high, its middle is 400; a toggle centred at 1000 is 600 pixels too low,
    // which at 2 pixels per unit adds 300 to the offset.
    scroll->setOffset(scroll->offset() + (centre - (view.y + view.h / 2)) / ppu);
    // The new offset has to reach the rectangles before the caller taps, so the layout is marked
    // stale and run again.
    app.runtime.markUiChanged();
    app.runtime.layout();
    return o;
  }
  // These point at the picker's own lists, in the order of the option numbers 0, 1 and 2 that the
  // handlers take. Entries 0 and 1 of each list are select-all toggles; single verbs start at 2.
  std::vector<std::vector<Toggle*>*> groups() {
    return {&picker().auxiliaryVerbToggles, &picker().erVerbToggles, &picker().otherVerbToggles};
  }
  // Pass `from` as 2 to leave a verb group's select-all toggles alone, or 1 to spare the tense
  // indicator. setOn only moves the tick and does not run the toggle's bound handler, so nothing
  // else follows until a handler or a frame runs.
  void setAll(const std::vector<Toggle*>& list, bool on, std::size_t from = 0) {
    for (std::size_t i = from; i < list.size(); ++i) list[i]->setOn(on);
  }
  // An empty range counts as all on, and noneOn likewise accepts it, so a check from 2 says
  // something only if the group has single verbs.
  static bool allOn(const std::vector<Toggle*>& list, std::size_t from = 0) {
    for (std::size_t i = from; i < list.size(); ++i)
      if (!list[i]->isOn()) return false;
    return true;
  }
  static bool noneOn(const std::vector<Toggle*>& list, std::size_t from = 0) {
    for (std::size_t i = from; i < list.size(); ++i)
      if (list[i]->isOn()) return false;
    return true;
  }
  TestApp app;
};

}  // namespace

TEST_F(Picker, EachFlowHasItsTitleStepAndColour) {
  struct Case {
    bool test;
    const char* title;
    const char* step;
    Color colour;
    Color underText;  // the step circle and the confirm button: the flow's darker shade
  } cases[] = {
      {true, "Test 20/20", "1", kTestFlow, {0.72156863f, 0.2745098f, 0.10980392f, 1}},
      {false, "Entraînement", "3", kTrainingFlow, {0.12156863f, 0.47843137f, 0.43529412f, 1}}};
  for (const Case& c : cases) {
    open(c.test);
    EXPECT_EQ(picker().titleLabel->text(), c.title);
    EXPECT_EQ(picker().stepLabel->text(), c.step);
    for (Image* bar : picker().headerBars) EXPECT_EQ(bar->color(), c.colour);
    EXPECT_EQ(picker().stepCircle->color(), c.underText);
    EXPECT_EQ(picker().confirmButton->color(), c.underText);
  }
}

TEST_F(Picker, OpensFoldedAndTheFoldAlternates) {
  open(false);
  VerbTensePicker& p = picker();
  // Checks each thing the fold must keep in step: the flag, the icon, the fold bar, the height and
  // every row's own active state. The bar shows only while the list is folded.
  auto expectFolded = [&](bool folded) {
    EXPECT_EQ(p.unfolded(), !folded);
    EXPECT_EQ(p.foldIcon->picture(), folded ? p.foldedPicture : p.unfoldedPicture);
    EXPECT_EQ(p.foldBar->object().activeSelf(), folded);
    // Unfolded, at least the 7000 units of the authored height; more when the rows need it.
    if (folded) {
      EXPECT_EQ(p.content->rect().size.y, 0.f);
    } else {
      EXPECT_GE(p.content->rect().size.y, 7000.f);
    }
    for (Object* row : p.verbRows) EXPECT_EQ(row->activeSelf(), !folded) << row->name();
  };
  EXPECT_EQ(p.foldedPicture.name, "chevron-down");
  EXPECT_EQ(p.unfoldedPicture.name, "chevron-up");
  expectFolded(true);
  // The width is kept to show that folding touches the height alone.
  Vec2 before = p.content->rect().size;
  p.toggleVerbList();
  expectFolded(false);
  EXPECT_EQ(p.content->rect().size.x, before.x);
  // The learner folds it again from the card's heading.
  ASSERT_TRUE(app.tap(app.find("Canvas/Scroll/Column/Verbs/Heading")));
  expectFolded(true);
  EXPECT_EQ(p.content->rect().size.x, before.x);
}

TEST_F(Picker, FoldedTheListTakesNoRoomAndUnfoldedItHoldsEveryRow) {
  open(false);
  VerbTensePicker& p = picker();
  app.runtime.layout();
  EXPECT_EQ(p.content->screenRect().h, 0.f);
  p.toggleVerbList();
  app.runtime.layout();
  const Rect& box = p.content->screenRect();
  // The screen height is in pixels, while 7000 is in layout units, so it is divided by this before
  // the comparison.
  float ppu = p.content->pixelsPerUnit();
  EXPECT_GT(box.h, 0.f);
  // The bank's rows need more than the 7000 units of the unfolded height: the list grows to
  // hold them all, and no more than them: its last child (the fold button) ends it.
  EXPECT_GT(box.h / ppu, 7000.f);
  const Rect& last = p.content->children().back()->screenRect();
  // Half a pixel of slack absorbs rounding in the layout.
  EXPECT_NEAR(last.y + last.h, box.y + box.h, 0.5f);
  for (Object* row : p.verbRows) {
    EXPECT_GE(row->screenRect().y, box.y) << row->name();
    EXPECT_LE(row->screenRect().y + row->screenRect().h, box.y + box.h + 0.5f) << row->name();
  }
}

// Other tests build on this start: a tap on an auxiliary or tense control unticks, while one on
// the other two groups ticks. It also gives the 90 questions of the training case: two auxiliaries
// with 45 each.
TEST_F(Picker, TheLayoutStartsWithEveryTenseAndTheAuxiliariesTicked) {
  open(false);
  VerbTensePicker& p = picker();
  EXPECT_TRUE(allOn(p.tenseToggles));
  EXPECT_TRUE(allOn(p.auxiliaryVerbToggles));
  EXPECT_TRUE(noneOn(p.erVerbToggles));
  EXPECT_TRUE(noneOn(p.otherVerbToggles));
  EXPECT_FALSE(p.allVerbsToggle->isOn());
  // The all-tenses control is the tense list's indicator itself.
  EXPECT_EQ(p.allTensesToggle, p.tenseToggles[0]);
  EXPECT_FALSE(p.shortfallPanel->activeSelf());
}

TEST_F(Picker, UntickingOneVerbUnticksItsGroupOnlyAndTickingItAgainTicksItBack) {
  open(false);
  VerbTensePicker& p = picker();
  p.toggleVerbList();
  for (auto* g : groups()) setAll(*g, true);
  // The all-verbs toggle is in none of the groups, so setAll did not touch it; the per-frame step
  // is what ticks it from the groups.
  app.frame();
  EXPECT_TRUE(p.allVerbsToggle->isOn());

  Toggle* manger = nullptr;
  for (Toggle* t : p.erVerbToggles)
    if (t->object().name() == "manger") manger = t;
  ASSERT_NE(manger, nullptr);
  // The list was unfolded above because a folded list hides its rows, and a hidden row cannot be
  // tapped.
  ASSERT_TRUE(app.tap(reveal(&manger->object())));  // the learner unticks it
  EXPECT_FALSE(manger->isOn());
  app.frame();
  EXPECT_FALSE(p.erVerbToggles[0]->isOn());
  EXPECT_FALSE(p.erVerbToggles[1]->isOn());
  EXPECT_FALSE(p.allVerbsToggle->isOn());
  // The select-all toggles moved, but none of their handlers ran: the other verbs stay ticked.
  for (std::size_t i = 2; i < p.erVerbToggles.size(); ++i)
    EXPECT_EQ(p.erVerbToggles[i]->isOn(), p.erVerbToggles[i] != manger);
  EXPECT_TRUE(allOn(p.auxiliaryVerbToggles));
  EXPECT_TRUE(allOn(p.otherVerbToggles));

  ASSERT_TRUE(app.tap(&manger->object()));
  app.frame();
  EXPECT_TRUE(allOn(p.erVerbToggles));
  EXPECT_TRUE(p.allVerbsToggle->isOn());
}

TEST_F(Picker, UntickingOneTenseUnticksTheIndicatorOnly) {
  open(true);
  VerbTensePicker& p = picker();
  // Index 4 counts the indicator at 0: present 1, imperative 2, passé composé 3, imparfait 4.
  Toggle* imparfait = p.tenseToggles[4];
  ASSERT_TRUE(app.tap(&imparfait->object()));
  app.frame();
  EXPECT_FALSE(p.tenseToggles[0]->isOn());
  for (std::size_t i = 1; i < p.tenseToggles.size(); ++i)
    EXPECT_EQ(p.tenseToggles[i]->isOn(), i != 4);
  ASSERT_TRUE(app.tap(&imparfait->object()));
  app.frame();
  EXPECT_TRUE(allOn(p.tenseToggles));
}

TEST_F(Picker, TheSelectAllControlsTickAndUntickWhatTheyCover) {
  open(false);
  VerbTensePicker& p = picker();
  // The fold bar's group toggles work while the list is folded.
  ASSERT_TRUE(app.tap(reveal(&p.otherVerbToggles[1]->object())));
  // Checked from 2 because this is about the verbs the handler covers; the group's other
  // select-all toggle is left to the next frame, as the check after app.frame() shows.
  EXPECT_TRUE(allOn(p.otherVerbToggles, 2));
  // This one starts ticked, so the same kind of tap unticks its group.
  ASSERT_TRUE(app.tap(reveal(&p.auxiliaryVerbToggles[1]->object())));
  EXPECT_TRUE(noneOn(p.auxiliaryVerbToggles, 2));
  app.frame();
  EXPECT_TRUE(noneOn(p.auxiliaryVerbToggles));

  p.toggleVerbList();
  ASSERT_TRUE(app.tap(reveal(&p.erVerbToggles[0]->object())));  // the group's header
  EXPECT_TRUE(allOn(p.erVerbToggles, 2));
  app.frame();
  EXPECT_TRUE(allOn(p.erVerbToggles));
  ASSERT_TRUE(app.tap(reveal(&p.allVerbsToggle->object())));
  // No frame has run since the tap, so the handler itself must have set the groups' select-all
  // toggles along with the verbs.
  for (auto* g : groups()) EXPECT_TRUE(allOn(*g));
  ASSERT_TRUE(app.tap(&p.allVerbsToggle->object()));
  for (auto* g : groups()) EXPECT_TRUE(noneOn(*g));

  ASSERT_TRUE(app.tap(reveal(&p.allTensesToggle->object())));
  EXPECT_TRUE(noneOn(p.tenseToggles));
  ASSERT_TRUE(app.tap(&p.allTensesToggle->object()));
  EXPECT_TRUE(allOn(p.tenseToggles));
}

TEST_F(Picker, OptionsOutsideTheirRangeDoNothing) {
  open(false);
  VerbTensePicker& p = picker();
  // Select-all toggles on and single verbs off is a deliberate mismatch: an option wrongly taken
  // as a group would copy the tick to its verbs and show in the snapshot. No frame may run before
  // the second snapshot, since the frame step would realign these toggles.
  for (auto* g : groups()) {
    (*g)[0]->setOn(true);
    (*g)[1]->setOn(true);
    setAll(*g, false, 2);
  }
  p.allTensesToggle->setOn(false);
  auto snapshot = [&] {
    std::vector<bool> s;
    for (auto* g : groups())
      for (Toggle* t : *g) s.push_back(t->isOn());
    for (Toggle* t : p.tenseToggles) s.push_back(t->isOn());
    return s;
  };
  auto before = snapshot();
  // 3 is the first number past the last group, -1 lies just below the first, and 99 is far
  // outside.
  for (int option : {3, -1, 99}) {
    p.selectAllVerbs(option);
    p.selectAllVerbsFromFoldBar(option);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Picker, TheBindingsReachTheRightOverloadAndGroup) {
  open(false);
  VerbTensePicker& p = picker();
  struct Case {
    Toggle* toggle;
    const char* handler;
    std::optional<int> arg;
  } cases[] = {{p.auxiliaryVerbToggles[0], "selectAllVerbs", 0},
               {p.auxiliaryVerbToggles[1], "selectAllVerbsFromFoldBar", 0},
               {p.erVerbToggles[0], "selectAllVerbs", 1},
               {p.erVerbToggles[1], "selectAllVerbsFromFoldBar", 1},
               {p.otherVerbToggles[0], "selectAllVerbs", 2},
               {p.otherVerbToggles[1], "selectAllVerbsFromFoldBar", 2},
               {p.allVerbsToggle, "selectAllVerbs", std::nullopt},
               {p.allTensesToggle, "toggleAllTenses", std::nullopt}};
  for (const Case& c : cases) {
    const HandlerBinding& b = c.toggle->onChange();
    // This must stop the test, because the checks below dereference the handler.
    ASSERT_TRUE(b.bound()) << c.toggle->object().name();
    EXPECT_EQ(b.target, &p);
    EXPECT_EQ(b.handler->name, c.handler);
    // The argument kind tells the two selectAllVerbs overloads apart: a group's toggle passes its
    // number, the all-verbs toggle passes nothing.
    EXPECT_EQ(b.handler->arg, c.arg ? HandlerInfo::Arg::Int : HandlerInfo::Arg::None);
    if (c.arg) {
      EXPECT_EQ(*b.intArg(), *c.arg) << c.toggle->object().name();
    }
  }
  // Single verbs and tenses run nothing.
  for (Object* row : p.verbRows) EXPECT_FALSE(row->get<Toggle>()->onChange().bound());
  // Starts at 1 because entry 0 is the all-tenses control, which is bound.
  for (std::size_t i = 1; i < p.tenseToggles.size(); ++i)
    EXPECT_FALSE(p.tenseToggles[i]->onChange().bound());
}

TEST_F(Picker, TheFrameStepCountsAGroupWithoutVerbsAsFullyTicked) {
  open(false);
  VerbTensePicker& p = picker();
  // A layout whose group of other verbs holds only its two select-all toggles.
  p.otherVerbToggles.resize(2);
  p.otherVerbToggles[0]->setOn(false);
  p.otherVerbToggles[1]->setOn(false);
  app.frame();
  EXPECT_TRUE(p.otherVerbToggles[0]->isOn());
  EXPECT_TRUE(p.otherVerbToggles[1]->isOn());
  // The all-verbs toggle follows the three groups' first entries.
  EXPECT_FALSE(p.allVerbsToggle->isOn());
  // Only the single verbs are ticked here. One frame has to carry that up two levels, to the
  // group's own toggles and then to the all-verbs toggle.
  setAll(p.erVerbToggles, true, 2);
  app.frame();
  EXPECT_TRUE(p.allVerbsToggle->isOn());
  // A tense list with only its indicator counts as fully ticked too.
  p.tenseToggles.resize(1);
  p.tenseToggles[0]->setOn(false);
  app.frame();
  EXPECT_TRUE(p.tenseToggles[0]->isOn());
}

TEST_F(Picker, TheFrameStepNeverChangesASingleToggle) {
  open(false);
  VerbTensePicker& p = picker();
  // Indexes 3 and 5 are single verbs, so both groups end up partly ticked, the state in which a
  // step that copied downwards would alter them.
  p.erVerbToggles[3]->setOn(true);
  p.otherVerbToggles[5]->setOn(true);
  p.tenseToggles[2]->setOn(false);
  std::vector<bool> singles;
  for (auto* g : groups())
    for (std::size_t i = 2; i < g->size(); ++i) singles.push_back((*g)[i]->isOn());
  for (int i = 0; i < 5; ++i) app.frame();
  std::vector<bool> after;
  for (auto* g : groups())
    for (std::size_t i = 2; i < g->size(); ++i) after.push_back((*g)[i]->isOn());
  EXPECT_EQ(after, singles);
  EXPECT_FALSE(p.tenseToggles[2]->isOn());
  // The indicator did drop, which shows that the step ran while the single toggles stayed put.
  EXPECT_FALSE(p.tenseToggles[0]->isOn());
}

TEST_F(Picker, TheWarningPanelFlips) {
  open(false);
  VerbTensePicker& p = picker();
  p.toggleShortfallPanel();
  EXPECT_TRUE(p.shortfallPanel->activeSelf());
  p.toggleShortfallPanel();
  EXPECT_FALSE(p.shortfallPanel->activeSelf());
}

TEST_F(Picker, TicksCanChangeWhileTheWarningShows) {
  app.state.questionCount = 20;
  open(true);
  VerbTensePicker& p = picker();
  p.allTensesToggle->setOn(false);
  // toggleAllTenses spreads the indicator's state to every tense, so with it off none stays
  // ticked, the list is empty and confirming shows the panel.
  p.toggleAllTenses();
  p.confirmChoice();
  ASSERT_TRUE(p.shortfallPanel->activeSelf());
  Toggle* present = p.tenseToggles[1];
  ASSERT_TRUE(app.tap(reveal(&present->object())));
  EXPECT_TRUE(present->isOn());
  // The confirm button stays in reach too: 12 questions are still too few for a test.
  EXPECT_TRUE(app.tap(app.find("Canvas/Footer/Confirm")));
  EXPECT_TRUE(p.shortfallPanel->activeSelf());
  // Two auxiliaries with six present lines each make 12, below the 20 asked for. The size also
  // proves that the second confirmation rebuilt the list, which was empty after the first.
  EXPECT_EQ(app.state.questionPool->size(), 12u);
}

TEST_F(Picker, BackLeadsHomeInTheTestAndToTheCountPickerInTraining) {
  open(true);
  EXPECT_EQ(routeOf(app, [&] { picker().goBack(); }), "Home");
  open(false);
  EXPECT_EQ(routeOf(app, [&] { picker().goBack(); }), "QuestionCount");
  for (bool test : {true, false}) {
    // The picker is opened afresh for each route, since the previous handler may have left the
    // screen.
    open(test);
    EXPECT_EQ(routeOf(app, [&] { picker().goHome(); }), "Home");
  }
}

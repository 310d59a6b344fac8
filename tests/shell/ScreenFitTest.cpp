// Every screen and every panel, in the states a learner reaches, laid out on the screen shapes
// phones, tablets and desktop windows have: whatever is shown stays on the screen and inside
// the box that holds it, keeps clear of the screen's sides, leaves its sibling controls
// uncovered, and its text fits at its smallest size with the bundled fonts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "model/Verb.h"
#include "platform/FrenchTypography.h"
#include "platform/PictureSizes.h"
#include "platform/sdl/SdlPictureSizes.h"
#include "reference/VerbViewer.h"
#include "setup/VerbTensePicker.h"
#include "support/ContrastCheck.h"
#include "support/LayoutCheck.h"
#include "support/TestApp.h"
#include "training/FlatStage.h"
#include "training/MountainStage.h"

namespace {

struct ScreenShape {
  int w, h;
  const char* model;
};

const ScreenShape kShapes[] = {
    {720, 1600, "Pixel"},    {1080, 2400, "Pixel"},   {1170, 2532, "iPhone"},
    {1440, 3200, "Galaxy"},  {1080, 1920, "Pixel"},   {1536, 2048, "Tab"},
    {2048, 1536, "iPad8,1"}, {1920, 1080, "Desktop"}, {2560, 1600, "Desktop"},
    {360, 800, "Desktop"},   {300, 900, "Desktop"},   {540, 960, "Desktop"},
    {900, 600, "Desktop"},
};

// The first shown control bound to that handler (with that integer argument), fired as a tap
// would fire it; false when the screen has none.
bool tryFire(TestApp& app, const std::string& handler, std::optional<int> arg = std::nullopt) {
  Object* found = nullptr;
  std::function<void(Object&)> walk = [&](Object& o) {
    if (found || !o.activeSelf()) return;
    const HandlerBinding* b = nullptr;
    if (auto* button = o.get<Button>()) b = &button->onTap();
    if (auto* toggle = o.get<Toggle>()) b = &toggle->onChange();
    if (b && b->bound() && b->handler->name == handler &&
        (!arg || (b->intArg() && *b->intArg() == *arg)))
      found = &o;
    for (auto& c : o.children()) walk(*c);
  };
  for (auto& r : app.runtime.roots()) walk(*r);
  if (!found) return false;
  app.runtime.dispatch([&] {
    if (auto* toggle = found->get<Toggle>())
      toggle->tap();
    else
      found->get<Button>()->onTap().fire();
  });
  app.frame();
  return true;
}

void fire(TestApp& app, const std::string& handler, std::optional<int> arg = std::nullopt) {
  if (!tryFire(app, handler, arg)) ADD_FAILURE() << "no shown control calls " << handler;
}

struct ScreenState {
  const char* name;
  const char* screen;
  std::function<void(TestApp&)> reach;
};

void openViewer(TestApp& app, const std::string& verb) {
  for (const Verb& v : app.context.bank.verbs)
    if (v.name == verb) {
      app.state.viewedVerb = v;
      app.state.referenceGroup = v.group;
    }
  app.open("VerbViewer");
  app.frame();
}

void openPicker(TestApp& app, bool test) {
  app.state.forTimedTest = test;
  app.state.questionCount = test ? 20 : 5;
  app.open("VerbTensePicker");
  app.frame();
}

// Ticks every verb and tense and confirms, as the learner would before a run or a test.
void generate(TestApp& app, bool test, StageStyle style = StageStyle::Flat) {
  app.state.stageStyle = style;
  openPicker(app, test);
  fire(app, "selectAllVerbsFromFoldBar", 1);
  app.frame();
  fire(app, "confirmChoice");
  app.frame();
}

void answerEveryQuestion(TestApp& app) {
  for (int i = 0; i < 40 && tryFire(app, "optionTapped"); ++i) {
    app.frame(2);
    tryFire(app, "goOn");
    app.frame(2);
  }
}

void startTest(TestApp& app) {
  generate(app, true);
  fire(app, "pickDuration", 15);
  fire(app, "startTest");
  app.frame();
}

void markTest(TestApp& app) {
  startTest(app);
  fire(app, "askHandIn");
  fire(app, "handIn");
}

void keepResults(TestApp& app) {
  app.store.setInt("lastIndex", 3);
  app.store.setString("0", "17,900,05/03/2021 18:42");
  app.store.setString("1", "8,600,06/03/2021 09:05");
  app.store.setString("2", "20,1200,07/03/2021 21:30");
  app.open("Results");
  app.frame();
}

const std::vector<ScreenState>& states() {
  static const std::vector<ScreenState> all = {
      {"home", "Home", [](TestApp& a) { a.open("Home"); }},
      {"groups", "ReferenceGroups", [](TestApp& a) { a.open("ReferenceGroups"); }},
      {"verbs auxiliaires", "ReferenceVerbList",
       [](TestApp& a) {
         a.state.referenceGroup = VerbGroup::Auxiliary;
         a.open("ReferenceVerbList");
       }},
      {"verbs er", "ReferenceVerbList",
       [](TestApp& a) {
         a.state.referenceGroup = VerbGroup::Er;
         a.open("ReferenceVerbList");
       }},
      {"verbs autres", "ReferenceVerbList",
       [](TestApp& a) {
         a.state.referenceGroup = VerbGroup::Other;
         a.open("ReferenceVerbList");
       }},
      {"viewer être", "VerbViewer", [](TestApp& a) { openViewer(a, "être"); }},
      {"viewer aller", "VerbViewer", [](TestApp& a) { openViewer(a, "aller"); }},
      // The bank's longest forms and subjects.
      {"viewer s'asseoir", "VerbViewer", [](TestApp& a) { openViewer(a, "s'asseoir"); }},
      {"mode", "StageStyle", [](TestApp& a) { a.open("StageStyle"); }},
      {"count", "QuestionCount", [](TestApp& a) { a.open("QuestionCount"); }},
      {"picker", "VerbTensePicker", [](TestApp& a) { openPicker(a, false); }},
      {"picker unfolded", "VerbTensePicker",
       [](TestApp& a) {
         openPicker(a, false);
         fire(a, "toggleVerbList");
       }},
      {"picker test", "VerbTensePicker", [](TestApp& a) { openPicker(a, true); }},
      {"picker warning", "VerbTensePicker",
       [](TestApp& a) {
         openPicker(a, false);
         fire(a, "toggleAllTenses");
         fire(a, "confirmChoice");
       }},
      {"duration", "TestDuration", [](TestApp& a) { generate(a, true); }},
      {"flat", "FlatStage", [](TestApp& a) { generate(a, false, StageStyle::Flat); }},
      {"flat answered", "FlatStage",
       [](TestApp& a) {
         generate(a, false, StageStyle::Flat);
         fire(a, "optionTapped");
       }},
      {"flat end", "FlatStage",
       [](TestApp& a) {
         generate(a, false, StageStyle::Flat);
         answerEveryQuestion(a);
       }},
      {"mountain", "MountainStage", [](TestApp& a) { generate(a, false, StageStyle::Mountain); }},
      {"mountain answered", "MountainStage",
       [](TestApp& a) {
         generate(a, false, StageStyle::Mountain);
         fire(a, "optionTapped");
       }},
      {"mountain end", "MountainStage",
       [](TestApp& a) {
         generate(a, false, StageStyle::Mountain);
         answerEveryQuestion(a);
       }},
      {"test", "TimedTest", [](TestApp& a) { startTest(a); }},
      {"test second item", "TimedTest",
       [](TestApp& a) {
         startTest(a);
         fire(a, "nextItem");
       }},
      {"test marked", "TimedTest", [](TestApp& a) { markTest(a); }},
      {"test review", "TimedTest",
       [](TestApp& a) {
         markTest(a);
         fire(a, "showReview");
       }},
      {"results empty", "Results", [](TestApp& a) { a.open("Results"); }},
      {"results", "Results", [](TestApp& a) { keepResults(a); }},
  };
  return all;
}

void resize(TestApp& app, const ScreenShape& s) {
  app.device.width = s.w;
  app.device.height = s.h;
  app.device.modelName = s.model;
  app.runtime.setScreenSize(s.w, s.h);
  // The screen fit and the columns that fit a short window settle on the next frames.
  app.frame(0);
  app.frame(0);
  app.runtime.layout();
}

// A screen state reached as a learner reaches it, on a test app whose pictures sized by code
// take their real sizes, as on a device.
class ReachedState : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    app.pictures.chosen = &realSizes;
    state().reach(app);
    app.frame();
    ASSERT_EQ(app.runtime.screenName(), state().screen) << state().name;
  }
  const ScreenState& state() const { return states()[GetParam()]; }

  // The faults `check` finds on the screen as it is, then with each panel it keeps hidden
  // shown in turn over it, each prefixed with `where` and the panel's name.
  template <class Check>
  void collect(const std::string& where, Check check) {
    app.runtime.layout();
    check(where);
    for (Object* panel : LayoutCheck::hiddenPanels(app.runtime)) {
      panel->setActive(true);
      app.runtime.layout();
      check(where + "[" + panel->name() + "] ");
      panel->setActive(false);
    }
  }
  void expectNoFaults() const {
    std::ostringstream shown;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) shown << "\n  " << faults[i];
    EXPECT_TRUE(faults.empty()) << state().name << ": " << faults.size() << " faults"
                                << shown.str();
  }

  TestApp app;
  SdlPictureSizes realSizes{app.context.assets, app.log};
  std::vector<std::string> faults;
};

std::string stateName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string n = states()[info.param].name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

class ScreenFit : public ReachedState {};

TEST_P(ScreenFit, NothingShownIsCutTouchesASideOrCoversASiblingAtAnyShape) {
  LayoutCheck check(app.context.assets, app.log);
  for (const ScreenShape& shape : kShapes) {
    resize(app, shape);
    collect(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " ",
            [&](const std::string& where) {
              for (const std::string& f : check.faults(app.runtime)) faults.push_back(where + f);
            });
  }
  expectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFit, ::testing::Range<std::size_t>(0, states().size()),
                         stateName);

// What is wrong with a drawn French text: a "'" for the apostrophe, or ":", ";", "!", "?" or
// "»" without the no-break space before them (times such as 14:59 and "://" aside).
std::string typographyFault(const std::string& drawn) {
  const std::string nbsp = "\u00A0", narrow = "\u202F";
  auto spacedBefore = [&](std::size_t at) {
    return (at >= 2 && drawn.compare(at - 2, 2, nbsp) == 0) ||
           (at >= 3 && drawn.compare(at - 3, 3, narrow) == 0);
  };
  if (drawn.find('\'') != std::string::npos) return "a straight apostrophe";
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    char c = drawn[i], before = drawn[i - 1];
    char after = i + 1 < drawn.size() ? drawn[i + 1] : ' ';
    bool mark = c == ';' || c == '!' || c == '?' ||
                (c == ':' && (after == ' ' || after == '\n' || i + 1 == drawn.size()));
    if (mark && before != '=' && !spacedBefore(i) && before != '(' && before != '\n')
      return std::string("no no-break space before '") + c + "'";
  }
  if (drawn.find("\u00BB") != std::string::npos && drawn.find(nbsp + "\u00BB") == std::string::npos)
    return "no no-break space before '\u00BB'";
  return {};
}

// Spanish sets no space at all before its punctuation.
std::string spanishTypographyFault(const std::string& drawn) {
  for (const char* mark : {":", ";", "!", "?"})
    for (const char* space : {" ", "\u00A0", "\u202F"})
      if (drawn.find(std::string(space) + mark) != std::string::npos)
        return std::string("a space before '") + mark + "' in Spanish";
  return {};
}

// Every text of every state and panel reads at 4.5:1 or better against what is drawn behind it,
// and is drawn in its language's typography.
class TextContrast : public ReachedState {};

TEST_P(TextContrast, EveryTextReadsAgainstWhatIsBehindIt) {
  collect("", [&](const std::string& where) {
    for (const auto& t : contrast::texts(app.runtime)) {
      const Text& label = *t.label->get<Text>();
      // What a learner typed is drawn as typed, Spanish labels as Spanish is written, the rest
      // in French typography.
      const std::string shown = ShownText(*t.label, label);
      const bool spanish = label.language() == Text::Language::Spanish;
      const bool typed =
          shown != (spanish ? SpanishTypography(label.text()) : FrenchTypography(label.text()));
      std::string fault = typed     ? ""
                          : spanish ? spanishTypographyFault(shown)
                                    : typographyFault(shown);
      if (!fault.empty())
        faults.push_back(where + t.label->path() + " \"" + shown + "\": " + fault);
      if (t.ratio < 4.5f) {
        char r[16];
        std::snprintf(r, sizeof r, "%.2f", t.ratio);
        faults.push_back(where + t.label->path() + " \"" + t.label->get<Text>()->text() + "\" " +
                         contrast::hex(t.text) + " on " + contrast::hex(t.behind) + ": " + r);
      }
    }
  });
  expectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TextContrast,
                         ::testing::Range<std::size_t>(0, states().size()), stateName);

// Where a stage puts what the thumb taps, once a question is answered, on a screen of that
// shape: the options' tops, the verdict's and "Continuer"'s, in pixels.
template <class Stage>
std::vector<float> thumbTargets(const ScreenShape& shape, StageStyle style) {
  TestApp app;
  generate(app, false, style);
  fire(app, "optionTapped");
  resize(app, shape);
  Stage& stage = app.controller<Stage>();
  std::vector<float> tops;
  for (Object* o : stage.optionButtons) tops.push_back(o->screenRect().y);
  for (Object* o : {&stage.verdictLabel->object(), stage.continueButton})
    tops.push_back(o->screenRect().y);
  tops.push_back(stage.continueButton->screenRect().y + stage.continueButton->screenRect().h);
  return tops;
}

TEST(ThumbReach, OptionsVerdictAndContinueSitLowAndAtOneHeightInBothStages) {
  for (const ScreenShape& shape :
       {ScreenShape{1080, 1920, "Pixel"}, ScreenShape{1080, 2400, "Pixel"},
        ScreenShape{720, 1600, "Pixel"}, ScreenShape{1440, 3200, "Galaxy"}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    std::vector<float> flat = thumbTargets<FlatStage>(shape, StageStyle::Flat);
    std::vector<float> mountain = thumbTargets<MountainStage>(shape, StageStyle::Mountain);
    ASSERT_EQ(flat.size(), mountain.size());
    for (std::size_t i = 0; i < flat.size(); ++i) EXPECT_NEAR(flat[i], mountain[i], 1) << i;
    // The first option in the lower half, "Continuer" ending near the bottom: no empty band
    // under it beyond the column's margin.
    EXPECT_GE(flat[0], shape.h / 2.f);
    EXPECT_GE(flat.back(), shape.h * 0.95f);
  }
}

TEST(PickerNotice, TheNoticeSitsInTheFooterAboveConfirmAndTheListEndsAboveIt) {
  TestApp app;
  openPicker(app, false);
  fire(app, "toggleAllTenses");
  fire(app, "confirmChoice");
  Object* notice = app.controller<VerbTensePicker>().shortfallPanel;
  ASSERT_TRUE(notice->shownInHierarchy());
  Object* footer = notice->parent();
  Object* list = app.find("Canvas/Scroll");
  Object* confirm = footer->findChild("Confirm");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(confirm, nullptr);
  for (const ScreenShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    resize(app, shape);
    const Rect& l = list->screenRect();
    const Rect& f = footer->screenRect();
    const Rect& n = notice->screenRect();
    EXPECT_LE(l.y + l.h, f.y + 0.5f);  // nothing of the list hides behind the footer
    EXPECT_GE(n.y, f.y - 0.5f);
    EXPECT_LE(n.y + n.h, confirm->screenRect().y + 0.5f);
    EXPECT_GT(l.h, 0.f);
  }
  // Closed, the list takes the room back.
  float withNotice = list->screenRect().h;
  app.runtime.dispatch([&] { app.controller<VerbTensePicker>().toggleShortfallPanel(); });
  app.runtime.layout();
  EXPECT_GT(list->screenRect().h, withNotice);
}

TEST(ViewerColumns, TenseCardsSitSideBySideOnATabletAndInALandscapeWindowOnlyThere) {
  TestApp app;
  openViewer(app, "aller");
  Object* cells = app.controller<VerbViewer>().cellParent;
  ASSERT_NE(cells, nullptr);
  struct Case {
    ScreenShape shape;
    int columns;
  } cases[] = {{{1536, 2048, "Tab"}, 2},     {{1920, 1080, "Desktop"}, 2},
               {{2048, 1536, "iPad8,1"}, 2}, {{1080, 1920, "Pixel"}, 1},
               {{720, 1600, "Pixel"}, 1},    {{300, 900, "Desktop"}, 1}};
  for (const Case& c : cases) {
    resize(app, c.shape);
    std::vector<Object*> shown;
    for (auto& cell : cells->children())
      if (cell->activeSelf()) shown.push_back(cell.get());
    ASSERT_EQ(shown.size(), 8u);
    // Cards of one row share their top; the next row starts below the tallest of them.
    int columns = 1;
    while (columns < static_cast<int>(shown.size()) &&
           shown[columns]->screenRect().y == shown[0]->screenRect().y)
      ++columns;
    EXPECT_EQ(columns, c.columns) << c.shape.w << "x" << c.shape.h;
    if (columns == 2) {
      EXPECT_GE(shown[1]->screenRect().x, shown[0]->screenRect().x + shown[0]->screenRect().w)
          << c.shape.w << "x" << c.shape.h;
    }
  }
}

}  // namespace

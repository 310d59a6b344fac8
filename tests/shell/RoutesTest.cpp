// Every route of every screen leads to a screen of the table, and every screen is reached: each
// bound control of each screen is fired in turn, in the flat, mountain and test flows, and
// where it leads is recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ScreenTable.h"
#include "model/ConjugationLine.h"
#include "support/TestApp.h"

namespace {

struct Flow {
  const char* name;
  bool forTimedTest;
  StageStyle stageStyle;
  int questionCount;
};

const Flow kFlows[] = {
    {"flat", false, StageStyle::Flat, 5},
    {"mountain", false, StageStyle::Mountain, 5},
    {"test", true, StageStyle::Flat, 20},
};

// The app's state a screen of this flow opens with, whatever the flow before left: a chosen
// verb and a question list long enough for any stage or test.
void enterFlow(TestApp& app, const Flow& flow) {
  AppState& g = app.state;
  g.referenceGroup = VerbGroup::Auxiliary;
  g.verbListPosition = {};
  const VerbBank& bank = app.context.bank;
  g.forTimedTest = flow.forTimedTest;
  g.stageStyle = flow.stageStyle;
  g.questionCount = flow.questionCount;
  g.testSeconds = 600;
  g.viewedVerb = bank.verbs.front();
  std::vector<Question> questions;
  for (const Verb& v : bank.verbs)
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines)
        if (questions.size() < 40 && !IsPlaceholderLine(line))
          questions.push_back({c.tense, v.name, line});
  g.questionPool = questions;
}

// A control found again on a freshly opened copy of its screen: child indices from the root.
using TreePlace = std::vector<std::size_t>;

void collectControls(const Object& o, TreePlace& place, std::vector<TreePlace>& out) {
  auto* button = o.get<Button>();
  auto* toggle = o.get<Toggle>();
  if ((button && button->onTap().bound()) || (toggle && toggle->onChange().bound()))
    out.push_back(place);
  for (std::size_t i = 0; i < o.children().size(); ++i) {
    place.push_back(i);
    collectControls(*o.children()[i], place, out);
    place.pop_back();
  }
}

std::vector<TreePlace> controlsOf(const Runtime& runtime) {
  std::vector<TreePlace> out;
  for (std::size_t r = 0; r < runtime.roots().size(); ++r) {
    TreePlace place{r};
    collectControls(*runtime.roots()[r], place, out);
  }
  return out;
}

Object* at(const Runtime& runtime, const TreePlace& place) {
  Object* o = runtime.roots()[place[0]].get();
  for (std::size_t i = 1; o && i < place.size(); ++i) o = o->child(place[i]);
  return o;
}

// Fires the control's handler as its tap would, shown or not, so routes behind closed panels
// are followed too.
void fire(Runtime& runtime, Object& control) {
  runtime.dispatch([&] {
    if (auto* button = control.get<Button>())
      button->onTap().fire();
    else
      control.get<Toggle>()->tap();
  });
}

bool loggedAFailedOpening(const TestApp& app) {
  for (auto& [level, line] : app.log.lines)
    if (line.find("Cannot open the screen") != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(Routes, EveryControlLeadsToAKnownScreenAndEveryScreenIsReached) {
  TestApp app;
  const std::set<std::string> known(std::begin(kScreenNames), std::end(kScreenNames));
  std::set<std::string> reached;
  int routes = 0;
  for (const Flow& flow : kFlows) {
    for (std::string_view name : kScreenNames) {
      const std::string screen(name);
      enterFlow(app, flow);
      app.open(screen);
      ASSERT_EQ(app.runtime.screenName(), screen) << flow.name;
      const std::vector<TreePlace> controls = controlsOf(app.runtime);
      for (const TreePlace& place : controls) {
        enterFlow(app, flow);
        app.open(screen);
        Object* control = at(app.runtime, place);
        ASSERT_NE(control, nullptr);
        const std::string path = control->path();
        SCOPED_TRACE(std::string(flow.name) + " flow, " + screen + ": " + path);
        app.log.lines.clear();
        fire(app.runtime, *control);
        EXPECT_FALSE(loggedAFailedOpening(app));
        EXPECT_EQ(known.count(app.runtime.screenName()), 1u) << app.runtime.screenName();
        if (app.runtime.screenName() != screen) {
          ++routes;
          reached.insert(app.runtime.screenName());
        }
      }
    }
  }
  reached.insert(screen::kHome);  // the app's start
  EXPECT_EQ(reached, known);
  EXPECT_GT(routes, 50);
  std::cout << "followed " << routes << " routes\n";
}

// The screen table and the layout files name the same screens: a screen added to one only is
// either never built or never reachable.
TEST(Routes, TheScreenTableNamesEveryLayoutFile) {
  std::set<std::string> files;
  for (auto& entry :
       std::filesystem::directory_iterator(std::string(TEMPORA_SOURCE_ASSETS) + "/screens"))
    if (entry.path().extension() == ".yaml") files.insert(entry.path().stem().string());
  const std::set<std::string> table(std::begin(kScreenNames), std::end(kScreenNames));
  EXPECT_EQ(table, files);
  EXPECT_EQ(table.size(), std::size(kScreenNames));  // no screen written twice
}

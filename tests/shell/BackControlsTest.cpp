// Every layout marks what the back key taps: each screen but the home screen has its own back or
// home control, and each panel (a hidden child of the screen's Canvas) its own close
// or cancel control, so the back key never reaches a button a panel covers.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/Button.h"
#include "shell/ScreenNames.h"
#include "support/TestApp.h"

namespace {

int backControls(const Object& o, const std::function<bool(const Object&)>& skip) {
  if (skip(o)) return 0;
  int n = 0;
  if (auto* b = o.get<Button>(); b && b->isBack()) ++n;
  for (auto& c : o.children()) n += backControls(*c, skip);
  return n;
}

// Panels are laid out hidden, straight under the Canvas, and shown over the screen; the list
// templates are hidden there too, but never shown.
bool isPanel(const Object& o) {
  return !o.activeSelf() && o.name() != "Templates";
}

}  // namespace

TEST(BackControls, EveryScreenAndEveryPanelHasItsOwn) {
  // A panel that only moves on: time is up, and the only way is to the grade.
  const std::set<std::string> keepsTheKey = {"TimedTest/TimeOutPanel"};
  TestApp app;
  for (const char* name : {screen::kHome, screen::kReferenceGroups, screen::kReferenceVerbList,
                           screen::kVerbViewer, screen::kStageStyle, screen::kQuestionCount,
                           screen::kVerbTensePicker, screen::kTestDuration, screen::kFlatStage,
                           screen::kMountainStage, screen::kTimedTest, screen::kResults}) {
    SCOPED_TRACE(name);
    ObjectForest roots = app.context.screens.instantiate(name);
    Object* canvas = nullptr;
    for (auto& r : roots)
      if (r->name() == "Canvas") canvas = r.get();
    ASSERT_TRUE(canvas);
    // What the screen shows as it opens, hidden sheets and panels left out.
    const int onScreen = backControls(*canvas, [](const Object& o) { return !o.activeSelf(); });
    EXPECT_EQ(onScreen, std::string(name) == screen::kHome ? 0 : 1);
    for (auto& child : canvas->children()) {
      if (!isPanel(*child)) continue;
      SCOPED_TRACE(child->name());
      const bool keeps = keepsTheKey.count(std::string(name) + "/" + child->name()) > 0;
      EXPECT_EQ(backControls(*child, [](const Object&) { return false; }) > 0, !keeps);
    }
  }
}

// The back key (Escape on a desktop, the back button on a phone) on every screen and panel,
// played in drive mode: it closes the topmost panel, else does what the screen's own back or
// home button does, with that button's guards (the leave panel during a run or a test).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriveClient.h"

namespace {

const std::vector<std::string> kTrainingFlat = {"tap @openTraining", "tap @pickStyle(0)",
                                                "tap @pickCount(5)", "tap @confirmChoice", "frame"};
const std::vector<std::string> kTest = {"tap @goToTest", "tap @confirmChoice",
                                        "tap @pickDuration(10)", "tap @startTest", "frame"};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A flat run of five questions played to its end panel.
std::vector<std::string> finishedFlatRun() {
  std::vector<std::string> steps = kTrainingFlat;
  for (int i = 0; i < 5; ++i)
    steps = plus(steps, {"tap optionButtons[0]", "tap @goOn", "frames 3"});
  return steps;
}

struct Case {
  const char* where;
  std::vector<std::string> steps;
  std::string scene;  // the screen after the back key
  // A property that shows what the key did ("get ..." and its value), or empty.
  std::string probe, value;
};

}  // namespace

TEST(BackKey, ClosesTheTopmostPanelElseGoesBackThroughTheScreensOwnButton) {
  const Case cases[] = {
      {"home, nothing to go back to", {}, "Home", "get creditsPanel shown", "false"},
      {"home, credits open", {"tap @toggleInfo"}, "Home", "get creditsPanel shown", "false"},
      {"verb groups", {"tap @openReference"}, "Home", "", ""},
      {"verb list", {"tap @openReference", "tap @goToVerbs(1)"}, "ReferenceGroups", "", ""},
      {"conjugation viewer",
       {"tap @openReference", "tap @goToVerbs(1)", "tap @goToVerb"},
       "ReferenceVerbList",
       "",
       ""},
      {"mode picker", {"tap @openTraining"}, "Home", "", ""},
      {"count picker", {"tap @openTraining", "tap @pickStyle(0)"}, "StageStyle", "", ""},
      {"verb and tense picker, training",
       {"tap @openTraining", "tap @pickStyle(0)", "tap @pickCount(5)"},
       "QuestionCount",
       "",
       ""},
      {"verb and tense picker, test", {"tap @goToTest"}, "Home", "", ""},
      {"duration picker", {"tap @goToTest", "tap @confirmChoice"}, "VerbTensePicker", "", ""},
      {"duration picker, start panel",
       {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(10)"},
       "TestDuration",
       "get confirmPanel shown",
       "false"},
      {"flat stage: the leave panel opens", kTrainingFlat, "FlatStage", "get leavePanel shown",
       "true"},
      {"flat stage, leave panel: it closes", plus(kTrainingFlat, {"tap @askLeave"}), "FlatStage",
       "get leavePanel shown", "false"},
      {"flat stage, end panel: home at once", finishedFlatRun(), "Home", "", ""},
      {"flat stage, question panel", plus(finishedFlatRun(), {"tap endMarkerParent/0"}),
       "FlatStage", "get questionPanel shown", "false"},
      {"mountain stage: the leave panel opens",
       {"tap @openTraining", "tap @pickStyle(1)", "tap @pickCount(5)", "tap @confirmChoice",
        "frame"},
       "MountainStage",
       "get leavePanel shown",
       "true"},
      {"test: the leave panel opens", kTest, "TimedTest", "get leavePanel shown", "true"},
      {"test, leave panel: it closes", plus(kTest, {"tap @askLeave"}), "TimedTest",
       "get leavePanel shown", "false"},
      {"test, hand-in panel: it closes", plus(kTest, {"tap @askHandIn"}), "TimedTest",
       "get handInPanel shown", "false"},
      {"test, time-out panel keeps the key", plus(kTest, {"frames 2 400"}), "TimedTest",
       "get timeOutPanel shown", "true"},
      {"test, grade panel: home at once", plus(kTest, {"tap @askHandIn", "tap @handIn"}), "Home",
       "", ""},
      {"test, review: home at once",
       plus(kTest, {"tap @askHandIn", "tap @handIn", "tap @showReview"}), "Home", "", ""},
      {"test, an answer's detail: it closes",
       plus(kTest,
            {"tap @askHandIn", "tap @handIn", "tap @showReview", "tap reviewSquareParent/0"}),
       "TimedTest", "get detailPanel shown", "false"},
      {"results", {"tap @openResults"}, "Home", "", ""},
      // A marked test keeps a result: an empty history has nothing to delete.
      {"results, delete panel",
       plus(kTest, {"tap @askHandIn", "tap @handIn", "tap @openResults", "tap @toggleDeletePanel"}),
       "Results", "get deletePanel shown", "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    DriveClient app({"--seed", "3"});
    for (const std::string& step : c.steps) ASSERT_EQ(app.send(step), "ok") << step;
    EXPECT_EQ(app.send("key escape"), "ok");
    EXPECT_EQ(app.value("scene"), "\"" + c.scene + "\"");
    if (!c.probe.empty()) {
      EXPECT_EQ(app.value(c.probe), c.value);
    }
    EXPECT_EQ(app.quit(), 0);
  }
}

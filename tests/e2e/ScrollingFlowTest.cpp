// Real scrolling in drive mode, as a finger and a mouse wheel give it: the verb list moves by
// wheel notches, by drags and by the flick a quick drag leaves behind; a drag that scrolls never
// opens the verb it started on; a tap on a verb out of sight scrolls to it first; and a handler
// target means the control a tap can reach.

#include <gtest/gtest.h>

#include <string>

#include "support/DriveClient.h"

namespace {

float number(const std::string& answer) {
  try {
    return std::stof(answer);
  } catch (...) {
    ADD_FAILURE() << "not a number: " << answer;
    return -1;
  }
}

}  // namespace

TEST(ScrollingFlow, WheelDragAndFlickMoveTheVerbListAndNeverOpenAVerb) {
  DriveClient app({"--seed", "3"});
  ASSERT_EQ(app.send("tap @openReference"), "ok");
  ASSERT_EQ(app.send("tap @goToVerbs(1)"), "ok");
  const std::string list = "#Canvas/Scroll";
  EXPECT_EQ(app.value("get " + list + " offset"), "0");
  EXPECT_EQ(app.value("get verbButtonParent/0 visible"), "true");

  // Three notches down, one back up: 120 units each at the reference size.
  ASSERT_EQ(app.send("wheel 540 1000 3"), "ok");
  EXPECT_EQ(app.value("get " + list + " offset"), "360");
  ASSERT_EQ(app.send("wheel 540 1000 -1"), "ok");
  EXPECT_EQ(app.value("get " + list + " offset"), "240");

  // A drag that starts on a verb button moves the list with the finger, as far as it went; the
  // verb under the finger is not opened.
  ASSERT_EQ(app.send("drag 540 1500 0 -400 1"), "ok");
  EXPECT_EQ(app.value("scene"), "\"ReferenceVerbList\"");
  EXPECT_NEAR(number(app.value("get " + list + " offset")), 640, 1);
  // A finger still moving when lifted leaves a flick: slow drags a short one, quick ones far.
  ASSERT_EQ(app.send("frames 120"), "ok");
  const float afterSlowFlick = number(app.value("get " + list + " offset"));
  EXPECT_GT(afterSlowFlick, 640);
  EXPECT_LT(afterSlowFlick, 640 + 200);
  ASSERT_EQ(app.send("drag 540 1500 0 -600 0.1"), "ok");
  const float atRelease = number(app.value("get " + list + " offset"));
  EXPECT_NEAR(atRelease, afterSlowFlick + 600, 1);
  ASSERT_EQ(app.send("frames 120"), "ok");
  const float settled = number(app.value("get " + list + " offset"));
  EXPECT_GT(settled, atRelease + 600);
  ASSERT_EQ(app.send("frames 30"), "ok");
  EXPECT_EQ(number(app.value("get " + list + " offset")), settled);
  EXPECT_EQ(app.value("scene"), "\"ReferenceVerbList\"");

  // Back to the top; the last verb is out of sight until a tap scrolls to it and opens it.
  ASSERT_EQ(app.send("drag 540 1000 0 20000 0.5"), "ok");
  ASSERT_EQ(app.send("frames 120"), "ok");
  EXPECT_EQ(app.value("get " + list + " offset"), "0");
  const std::string count = app.value("get verbButtonParent children");
  const std::string last = "verbButtonParent/" + std::to_string(std::stoi(count) - 1);
  EXPECT_EQ(app.value("get " + last + " visible"), "false");
  const std::string name = app.value("get " + last + " text");
  ASSERT_EQ(app.send("tap " + last), "ok");
  EXPECT_EQ(app.value("scene"), "\"VerbViewer\"");
  EXPECT_NE(app.value("state").find("\"viewedVerb\":" + name), std::string::npos);
  EXPECT_EQ(app.quit(), 0);
}

TEST(ScrollingFlow, AHandlerTargetIsTheControlATapCanReach) {
  DriveClient app({"--seed", "3"});
  // The credits panel's close button and the info button under its dim call the same handler.
  ASSERT_EQ(app.send("tap @toggleInfo"), "ok");
  EXPECT_EQ(app.value("get creditsPanel shown"), "true");
  EXPECT_EQ(app.send("tap @toggleInfo"), "ok");
  EXPECT_EQ(app.value("get creditsPanel shown"), "false");
  // The time-out panel covers the test: its button is in reach, the hand-in button not.
  for (const char* step : {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(10)",
                           "tap @startTest", "frames 2 400"})
    ASSERT_EQ(app.send(step), "ok") << step;
  EXPECT_EQ(app.value("get timeOutPanel visible"), "true");
  EXPECT_EQ(app.value("get handInButton visible"), "false");
  EXPECT_EQ(app.value("get handInButton shown"), "true");
  EXPECT_EQ(app.send("tap @handIn"), "ok");
  EXPECT_EQ(app.value("get gradePanel shown"), "true");
  EXPECT_EQ(app.quit(), 0);
}

// Drive mode answers every command of its contract on the home screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/DriveClient.h"
#include "support/DriveReadings.h"
#include "support/ScratchFolder.h"

TEST(DriveProtocol, AnswersEveryCommand) {
  DriveClient app({"--seed", "3", "--now", "2021-03-05 18:42"});
  EXPECT_EQ(app.send("scene"), "ok \"Home\"");
  EXPECT_EQ(app.send("state"),
            "ok "
            "{\"referenceGroup\":0,\"viewedVerb\":\"\",\"stageStyle\":0,"
            "\"testSeconds\":0,"
            "\"questionCount\":0,\"forTimedTest\":false,\"questionPool\":null,"
            "\"asked\":null,\"stageQuestion\":null}");
  EXPECT_EQ(app.send("prefs"), "ok {}");
  // The app's state is made once, before the home screen logs its sizes.
  EXPECT_EQ(app.send("log").rfind("ok [[\"info\",\"Init GAMESTATE*********\"],", 0), 0u);
  // The log hands each line over once, as [level, text], oldest first.
  EXPECT_EQ(app.send("log"), "ok []");
  EXPECT_EQ(app.send("sounds"), "ok []");
  EXPECT_EQ(app.send("urls"), "ok []");
  EXPECT_EQ(app.send("display"),
            "ok "
            "{\"fullScreen\":true,\"targetFrameRate\":300,\"statusBarOverContent\":true,"
            "\"navigationBarColor\":0}");
  EXPECT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.send("frames 3 0.5"), "ok");
  EXPECT_EQ(app.send("get #Canvas match"), "ok 0.55");
  // Sizes as laid out, in layout units, stretched anchors included.
  EXPECT_EQ(app.send("get #Canvas size"), "ok [1080,1920]");
  EXPECT_EQ(app.send("get #Canvas/Scroll/Column/TileVerbs size"), "ok [960,270]");
  EXPECT_EQ(app.send("get creditsPanel active"), "ok false");
  EXPECT_EQ(app.send("type hola").rfind("error", 0), 0u);
  EXPECT_EQ(app.send("key backspace"), "ok");
  EXPECT_EQ(app.send("resize 1536 2048"), "ok");
  EXPECT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.send("get #Canvas match"), "ok 0.8");
  EXPECT_EQ(app.send("get #Canvas size"), "ok [1359.486,1812.648]");
  EXPECT_EQ(app.send("bogus").rfind("error", 0), 0u);
  EXPECT_EQ(app.send("get #Canvas/Nothing shown").rfind("error", 0), 0u);
  // What a learner sees: every shown object with its part on screen, hidden panels left out.
  std::string tree = app.send("tree");
  EXPECT_EQ(
      tree.rfind("ok [{\"path\":\"Canvas\",\"rect\":[0,0,1536,2048],\"visible\":[0,0,1536,2048],"
                 "\"kind\":\"object\"},",
                 0),
      0u)
      << tree.substr(0, 300);
  EXPECT_EQ(tree.find("Canvas/Credits"), std::string::npos);
  EXPECT_EQ(app.send("get creditsPanel visible"), "ok false");
  EXPECT_EQ(app.send("get #Canvas offset"), "ok 0");  // the home screen's own scrolling column
  EXPECT_EQ(app.send("get firstAddendLabel offset"), "ok null");
  EXPECT_EQ(app.send("wheel 100 100 1"), "ok");
  EXPECT_EQ(app.send("drag 100 100 0 50"), "ok");
  EXPECT_EQ(app.send("scene"), "ok \"Home\"");
  EXPECT_EQ(app.quit(), 0);
}

TEST(DriveProtocol, AMisusedCommandAnswersWithItsUsageAndAnUnknownOneListsThemAll) {
  DriveClient app;
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {"tapxy 10", "error usage: tapxy X Y"},
      {"drag 10 20 0", "error usage: drag X Y DX DY [S]"},
      {"drag 10 20 0 -300 soon", "error usage: drag X Y DX DY [S]"},
      {"drag 10 20 0 -300 -1", "error usage: drag X Y DX DY [S]"},
      {"drag 10 20 nan 5", "error usage: drag X Y DX DY [S]"},
      {"wheel 10 20", "error usage: wheel X Y N"},
      {"wheel 10 20 3 4", "error usage: wheel X Y N"},
      {"frames", "error usage: frames N [S]"},
      {"get creditsPanel", "error usage: get TARGET PROP"},
      {"resize 0 10", "error usage: resize W H [MODEL]"},
      {"screenshot", "error usage: screenshot FILE"},
  };
  for (const Case& c : cases) EXPECT_EQ(app.send(c.command), c.answer) << c.command;
  for (const char* unknown : {"bogus", ""}) {
    std::string answer = app.send(unknown);
    EXPECT_EQ(answer.rfind("error ", 0), 0u) << answer;
    for (const char* usage : {"scene", "tap TARGET", "frames N [S]", "screenshot FILE", "quit"})
      EXPECT_NE(answer.find(usage), std::string::npos) << usage << " in " << answer;
  }
  EXPECT_EQ(app.send("scene"), "ok \"Home\"");  // the session goes on
  EXPECT_EQ(app.quit(), 0);
}

TEST(DriveProtocol, ATapIsOkWhenWhatTakesItIsTheTargetOrOneOfItsOwn) {
  DriveClient app({"--seed", "3"});
  struct Case {
    const char* target;
    const char* answer;
  } cases[] = {
      {"creditsPanel", "error not shown"},
      {"@toggleInfo", "ok"},
      {"#Canvas/Credits/Card", "ok"},  // the card itself swallows the tap
      {"firstAddendLabel", "ok"},      // a label's tap goes to its card
      {"creditsPanel", "ok"},          // the panel: its card takes the tap
      {"\"Consulter les verbes\"", "error covered by Canvas/Credits/Card"},
      {"#Canvas/InfoButton", "error covered by Canvas/Credits/Dim"},  // under the dim
      // The close button and the info button under the dim share their handler: the handler
      // target is the one a tap can reach.
      {"@toggleInfo", "ok"},
      {"creditsPanel", "error not shown"},
      {"@toggleInfo", "ok"},
      {"#Canvas/Credits/Card/CloseButton/Icon", "ok"},  // its button takes it
      {"creditsPanel", "error not shown"},
      {"\"Consulter les verbes\"", "ok"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app.send(std::string("tap ") + c.target), c.answer) << c.target;
  EXPECT_EQ(app.value("scene"), "\"ReferenceGroups\"");
  EXPECT_EQ(app.quit(), 0);
}

TEST(DriveProtocol, TheFoldingVerbListReportsTheHeightItIsGiven) {
  DriveClient app;
  for (const char* step : {"tap @openTraining", "tap @pickStyle(0)", "tap @pickCount(10)"})
    ASSERT_EQ(app.send(step), "ok") << step;
  ASSERT_EQ(app.send("scene"), "ok \"VerbTensePicker\"");
  EXPECT_EQ(app.value("get content size"), "[880,0]");
  ASSERT_EQ(app.send("tap @toggleVerbList"), "ok");
  // At least the 7000 units it is given on unfolding, grown to hold every row of the bank.
  std::string unfolded = app.value("get content size");
  ASSERT_EQ(unfolded.rfind("[880,", 0), 0u) << unfolded;
  EXPECT_GE(std::stof(unfolded.substr(5)), 7000.f) << unfolded;
  ASSERT_EQ(app.send("tap @toggleVerbList"), "ok");
  EXPECT_EQ(app.value("get content size"), "[880,0]");
}

TEST(DriveProtocol, ABadOptionIsRefusedWithItsReason) {
  struct Case {
    const char* options;
    const char* reason;
  } cases[] = {
      {"--now yesterday", "--now takes"},
      {"--screen 40000x40000", "--screen: a screen is 1 to 16384 pixels each way, not 40000x40000"},
      {"--screen wide", "--screen takes WIDTHxHEIGHT"},
  };
  for (const Case& c : cases) {
    std::string out;
    FILE* p = popen(
        (std::string(TEMPORA_BINARY) + " --drive " + c.options + " 2>&1 </dev/null").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_NE(pclose(p), 0) << c.options;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}

TEST(DriveProtocol, ABrokenHomeLayoutStopsWithAClearMessage) {
  // A copy of the assets whose home screen names a component that does not exist.
  std::string dir = "/tmp/tempora-broken-assets-" + std::to_string(::getpid());
  std::string cmd = "rm -rf " + dir + " && cp -r " + TEMPORA_SOURCE_ASSETS + " " + dir +
                    " && sed -i 's/type: HomeScreen/type: NoSuchScript/' " + dir +
                    "/screens/Home.yaml";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string out;
  FILE* p = popen(
      ("TEMPORA_ASSETS=" + dir + " " + TEMPORA_BINARY + " --drive 2>&1 </dev/null").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  EXPECT_NE(pclose(p), 0);
  EXPECT_NE(out.find("Home.yaml"), std::string::npos) << out;
  EXPECT_NE(out.find("NoSuchScript"), std::string::npos) << out;
  std::system(("rm -rf " + dir).c_str());
}

TEST(DriveProtocol, AnswersStayValidJsonWhateverBytesATextHolds) {
  DriveClient app;
  for (const char* step : {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(10)",
                           "tap @startTest", "frame", "tap answerField"})
    ASSERT_EQ(app.send(step), "ok") << step;
  ASSERT_EQ(app.send("type \xFFj\xC3\xA9"), "ok");
  EXPECT_EQ(app.value("get answerField text"), "\"\\ufffdj\xC3\xA9\"");
}

TEST(DriveProtocol, AFrameThatTakesTimeAwayIsRefusedAndTheStageStillGoesOn) {
  // Time only moves forwards: a negative or non-finite frame would leave a stage's delayed step
  // waiting for ever, its first question never painted.
  DriveClient app({"--seed", "3"});
  for (const char* step :
       {"tap @openTraining", "tap @pickStyle(0)", "tap @pickCount(5)", "tap @confirmChoice"})
    ASSERT_EQ(app.send(step), "ok") << step;
  ASSERT_EQ(app.value("scene"), "\"FlatStage\"");
  for (const char* bad : {"frame nan", "frame -1", "frame inf", "frames 2 -0.5", "frame 1x"})
    EXPECT_EQ(app.send(bad).rfind("error", 0), 0u) << bad;
  ASSERT_EQ(app.send("frame"), "ok");
  EXPECT_NE(app.value("get optionLabels[0] text"), "\"\"");
  EXPECT_EQ(app.send("frame 0"), "ok");
  EXPECT_EQ(app.quit(), 0);
}

TEST(DriveProtocol, AResizeBeyondWhatTheRendererDrawsIsRefusedWithTheReason) {
  const ScratchFolder shots("resize-bounds");
  DriveClient app;
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {"resize 40000 40000",
       "error resize: a screen is 1 to 16384 pixels each way, not 40000x40000"},
      {"resize 16385 100", "error resize: a screen is 1 to 16384 pixels each way, not 16385x100"},
      {"resize 99999999999 10",
       "error resize: a screen is 1 to 16384 pixels each way, not 99999999999x10"},
      {"resize 16384 1", "ok"},
      {"resize 720 1600", "ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(app.send(c.command), c.answer) << c.command;
  // The screen kept the last size it took, and draws.
  EXPECT_EQ(app.send("get #Canvas match"), "ok 0.55");
  EXPECT_EQ(app.send("screenshot " + (shots.path / "after.png").string()), "ok");
  EXPECT_EQ(app.quit(), 0);
}

TEST(DriveProtocol, TheStateNamesTheStagesQuestionOnlyWhileItIsOnScreen) {
  DriveClient app({"--seed", "7"});
  for (const char* step :
       {"tap @openTraining", "tap @pickStyle(1)", "tap @pickCount(5)", "tap @confirmChoice"})
    ASSERT_EQ(app.send(step), "ok") << step;
  EXPECT_NE(app.value("state").find(",\"stageQuestion\":null}"), std::string::npos)
      << "none before the first frame paints it";
  const std::vector<std::string> asked = questionLines(app.value("state"), "asked");
  ASSERT_GE(asked.size(), 2u);
  for (std::size_t q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(app.send("frame"), "ok");
    const std::string state = app.value("state");
    EXPECT_NE(state.find(",\"stageQuestion\":{\"index\":" + std::to_string(q) + ","),
              std::string::npos)
        << state;
    EXPECT_NE(state.find(",\"line\":\"" + asked[q] + "\",\"answer\":"), std::string::npos) << state;
    // The right answer reads as exactly one of the options.
    const std::string answer = stageAnswer(app);
    int offered = 0;
    for (int i = 0; i < 3; ++i)
      offered += app.value("get optionButtons[" + std::to_string(i) + "] text") == answer;
    EXPECT_EQ(offered, 1) << answer;
    ASSERT_EQ(app.send("tap @optionTapped"), "ok");
    ASSERT_EQ(app.send("tap continueButton"), "ok");
    EXPECT_NE(app.value("state").find(",\"stageQuestion\":null}"), std::string::npos)
        << "none until the next question is painted";
  }
  EXPECT_EQ(app.quit(), 0);
}

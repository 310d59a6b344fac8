// The home screen played in drive mode: its routes, the credits panel's sum guarding the
// publisher's address, and the screen fit for phones, tablets and landscape windows.

#include <gtest/gtest.h>

#include <string>

#include "support/DriveClient.h"

namespace {

int textNumber(DriveClient& app, const std::string& target) {
  std::string v = app.value("get " + target + " text");  // "\"7\""
  return std::stoi(v.substr(1, v.size() - 2));
}

}  // namespace

TEST(HomeFlow, ARightSumOpensTheAddressAndAWrongOnePlaysFallo) {
  DriveClient app({"--seed", "11", "--url", "https://editeur.example/tempora"});
  ASSERT_EQ(app.send("tap @toggleInfo"), "ok");
  EXPECT_EQ(app.value("get creditsPanel shown"), "true");
  int sum = textNumber(app, "firstAddendLabel") + textNumber(app, "secondAddendLabel");
  int wrong = -1;
  for (int i = 1; i <= 3 && wrong == -1; ++i)
    if (textNumber(app, "answerLabels[" + std::to_string(i - 1) + "]") != sum) wrong = i;
  ASSERT_EQ(app.send("tap answerLabels[" + std::to_string(wrong - 1) + "]"), "ok");
  EXPECT_EQ(app.value("sounds"), "[\"fallo\"]");
  EXPECT_EQ(app.value("urls"), "[]");
  EXPECT_EQ(app.value("get creditsPanel shown"), "false");

  app.send("tap @toggleInfo");
  sum = textNumber(app, "firstAddendLabel") + textNumber(app, "secondAddendLabel");
  int right = -1;
  for (int i = 1; i <= 3; ++i)
    if (textNumber(app, "answerLabels[" + std::to_string(i - 1) + "]") == sum) right = i;
  ASSERT_EQ(app.send("tap answerLabels[" + std::to_string(right - 1) + "]"), "ok");
  EXPECT_EQ(app.value("urls"), "[\"https://editeur.example/tempora\"]");
  EXPECT_EQ(app.value("sounds"), "[]");
  EXPECT_EQ(app.value("get creditsPanel shown"), "false");
  EXPECT_EQ(app.quit(), 0);
}

TEST(HomeFlow, TheScreenFitFollowsTheWindow) {
  DriveClient app;
  struct Case {
    const char* resize;
    const char* match;
  } cases[] = {{"1080 1920", "0.55"},        {"1536 2048", "0.8"},
               {"2048 1536 iPad13,4", "1"},  {"2048 1536 Pixel", "0.55"},
               {"1000 1200 Desktop", "0.8"}, {"1000 1400", "0.55"},
               {"1920 1080 Desktop", "0.55"}};
  for (auto c : cases) {
    ASSERT_EQ(app.send(std::string("resize ") + c.resize), "ok");
    ASSERT_EQ(app.send("frame"), "ok");
    EXPECT_EQ(app.value("get #Canvas match"), c.match) << c.resize;
  }
}

TEST(HomeFlow, ANonHttpsAddressIsNeverOpened) {
  DriveClient app({"--seed", "2", "--url", "javascript:alert(1)"});
  app.send("tap @toggleInfo");
  int sum = textNumber(app, "firstAddendLabel") + textNumber(app, "secondAddendLabel");
  for (int i = 1; i <= 3; ++i)
    if (textNumber(app, "answerLabels[" + std::to_string(i - 1) + "]") == sum) {
      app.send("tap answerLabels[" + std::to_string(i - 1) + "]");
      break;
    }
  EXPECT_EQ(app.value("urls"), "[]");
  EXPECT_NE(app.value("log").find("not https://"), std::string::npos);
}

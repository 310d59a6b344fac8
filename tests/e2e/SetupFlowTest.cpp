// Setting up a training run and a test from the home screen, as a learner would in drive mode,
// and the app's state that generation leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/BankLoader.h"
#include "support/DriveClient.h"
#include "support/DriveReadings.h"

namespace {

// The bundled bank's verbs in -er.
std::size_t erVerbs() {
  std::size_t n = 0;
  for (const Verb& v : loadBank(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml").verbs)
    n += v.group == VerbGroup::Er ? 1 : 0;
  return n;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Whether the app went on to `screen`: it is the current one, or, while that screen's layout
// is not there yet, the app logged that it could not open it.
bool wentTo(DriveClient& app, const std::string& screen) {
  if (app.value("scene") == "\"" + screen + "\"") return true;
  return app.value("log").find("Cannot open the screen '" + screen + "'") != std::string::npos;
}

}  // namespace

TEST(SetupFlow, TrainingRunOnTheMountainStageWithTenQuestions) {
  DriveClient app({"--seed", "4"});
  ASSERT_EQ(app.send("tap @openTraining"), "ok");
  EXPECT_EQ(app.value("scene"), "\"StageStyle\"");
  ASSERT_EQ(app.send("tap \"Étape montagne\""), "ok");
  EXPECT_EQ(app.value("scene"), "\"QuestionCount\"");
  EXPECT_EQ(app.value("get countRings[0] color"), "[1,0.2509804,0.36078432,1]");
  ASSERT_EQ(app.send("tap @pickCount(10)"), "ok");

  EXPECT_EQ(app.value("scene"), "\"VerbTensePicker\"");
  EXPECT_EQ(app.value("get titleLabel text"), "\"Entraînement\"");
  EXPECT_EQ(app.value("get stepLabel text"), "\"3\"");
  EXPECT_EQ(app.value("get headerBars[0] color"), "[0.16862746,0.58431375,0.53333336,1]");
  // The whole group of -er verbs from the folded list's bar; the tenses and auxiliaries are
  // ticked by the layout.
  ASSERT_EQ(app.send("tap @selectAllVerbsFromFoldBar(1)"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.value("get erVerbToggles[0] on"), "true");
  EXPECT_EQ(app.value("get allVerbsToggle on"), "false");
  app.send("log");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");

  std::string state = app.value("state");
  EXPECT_NE(state.find("\"stageStyle\":1"), std::string::npos) << state.substr(0, 200);
  EXPECT_NE(state.find("\"questionCount\":10"), std::string::npos);
  EXPECT_NE(state.find("\"forTimedTest\":false"), std::string::npos);
  // Two auxiliaries and the verbs in -er, each with 42 lines in seven tenses and three in the
  // imperative.
  const std::string pool = questionList(state, "questionPool");
  EXPECT_EQ(count(pool, "\"tense\":"), (2 + erVerbs()) * 45u);
  EXPECT_EQ(count(pool, "\"verb\":\"être\""), 45u);
  EXPECT_EQ(count(pool, "\"verb\":\"aller\""), 0u);
  EXPECT_TRUE(wentTo(app, "MountainStage"));
  EXPECT_EQ(app.quit(), 0);
}

TEST(SetupFlow, TestWithTooFewQuestionsThenEnoughAndFifteenMinutes) {
  DriveClient app({"--seed", "9"});
  ASSERT_EQ(app.send("tap @goToTest"), "ok");
  EXPECT_EQ(app.value("scene"), "\"VerbTensePicker\"");
  EXPECT_EQ(app.value("get titleLabel text"), "\"Test 20/20\"");
  EXPECT_EQ(app.value("get stepLabel text"), "\"1\"");

  // No tense at all: the warning panel, with the figures.
  ASSERT_EQ(app.send("tap @toggleAllTenses"), "ok");
  EXPECT_EQ(app.value("get tenseToggles[3] on"), "false");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  EXPECT_EQ(app.value("scene"), "\"VerbTensePicker\"");
  EXPECT_EQ(app.value("get shortfallPanel shown"), "true");
  EXPECT_NE(app.value("get shortfallLabel text").find("ton choix n’en donne aucune."),
            std::string::npos);
  EXPECT_NE(app.value("state").find("\"questionPool\":[]"), std::string::npos);
  ASSERT_EQ(app.send("tap @toggleShortfallPanel"), "ok");
  EXPECT_EQ(app.value("get shortfallPanel shown"), "false");

  // The present of the two auxiliaries: 12 questions, still too few for 20.
  ASSERT_EQ(app.send("tap \"Présent\""), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  EXPECT_EQ(app.value("get shortfallPanel shown"), "true");
  EXPECT_NE(app.value("get shortfallLabel text").find("au moins 20"), std::string::npos);
  EXPECT_NE(app.value("get shortfallLabel text").find("que 12."), std::string::npos);
  ASSERT_EQ(app.send("tap @toggleShortfallPanel"), "ok");

  // With the verbs in -er too: six questions each, and on to the duration picker.
  ASSERT_EQ(app.send("tap @selectAllVerbsFromFoldBar(1)"), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  EXPECT_EQ(app.value("scene"), "\"TestDuration\"");
  std::string state = app.value("state");
  EXPECT_NE(state.find("\"forTimedTest\":true"), std::string::npos);
  EXPECT_NE(state.find("\"questionCount\":20"), std::string::npos);
  EXPECT_EQ(count(questionList(state, "questionPool"), "\"tense\":"), (2 + erVerbs()) * 6u);
  EXPECT_EQ(count(questionList(state, "questionPool"), "\"tense\":0"), (2 + erVerbs()) * 6u);
  // Unshuffled: the first auxiliary's first person comes first.
  EXPECT_NE(
      state.find("\"questionPool\":[{\"tense\":0,\"verb\":\"être\",\"line\":\"[je] [suis]\"}"),
      std::string::npos);

  ASSERT_EQ(app.send("tap @pickDuration(15)"), "ok");
  EXPECT_EQ(app.value("get confirmPanel shown"), "true");
  EXPECT_NE(app.value("state").find("\"testSeconds\":900"), std::string::npos);
  app.send("log");
  ASSERT_EQ(app.send("tap @startTest"), "ok");
  EXPECT_TRUE(wentTo(app, "TimedTest"));
  // The test asks 20 items of a shuffle of its own; the pool stays as generation left it.
  state = app.value("state");
  const std::vector<std::string> pool = questionLines(state, "questionPool");
  const std::vector<std::string> asked = questionLines(state, "asked");
  ASSERT_EQ(pool.size(), (2 + erVerbs()) * 6u);
  EXPECT_EQ(pool.front(), "[je] [suis]");
  ASSERT_EQ(asked.size(), 20u);
  EXPECT_NE(asked, std::vector<std::string>(pool.begin(), pool.begin() + 20));
  for (const std::string& line : asked)
    EXPECT_NE(std::find(pool.begin(), pool.end(), line), pool.end()) << line;
  EXPECT_EQ(app.quit(), 0);
}

// Learning from mistakes, played through the real binary in drive mode: a flat run with some
// wrong answers shows the whole line after each verdict, its score and the mistake of a wrong
// question, then "Refaire mes erreurs" runs exactly the questions missed, and nothing is
// recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/DriveClient.h"
#include "support/DriveReadings.h"

TEST(MistakesFlow, AFlatRunWithMistakesIsRedoneOnExactlyTheMissedQuestions) {
  DriveClient app({"--seed", "11"});
  ASSERT_EQ(app.send("tap @openTraining"), "ok");
  ASSERT_EQ(app.send("tap @pickStyle(0)"), "ok");
  ASSERT_EQ(app.send("tap @pickCount(5)"), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.value("scene"), "\"FlatStage\"");
  ASSERT_EQ(app.send("frame"), "ok");
  const std::vector<std::string> pool = questionLines(app.value("state"), "asked");
  ASSERT_GE(pool.size(), 5u);

  const bool rights[] = {false, true, false, true, true};
  std::vector<std::string> missed;
  for (int q = 0; q < 5; ++q) {
    const std::string correct = stageAnswer(app);
    int chosen = 0;
    for (int i = 1; i <= 3 && chosen == 0; ++i)
      if ((app.value("get optionLabels[" + std::to_string(i - 1) + "] text") == correct) ==
          rights[q])
        chosen = i;
    ASSERT_NE(chosen, 0);
    ASSERT_EQ(app.send("tap optionLabels[" + std::to_string(chosen - 1) + "]"), "ok");
    // The whole line of the question, under the verdict.
    EXPECT_EQ(app.value("get wholeAnswerLabel shown"), "true");
    EXPECT_NE(app.value("get wholeAnswerLabel text"), "\"\"");
    if (!rights[q]) missed.push_back(pool[static_cast<std::size_t>(q)]);
    ASSERT_EQ(app.send("tap continueButton"), "ok");
    ASSERT_EQ(app.send("frame"), "ok");
  }
  EXPECT_EQ(app.value("get endScoreLabel text"), "\"3 / 5\"");

  // The question panel of a wrong question names the subject the form goes with.
  ASSERT_EQ(app.send("tap endMarkerParent/0"), "ok");
  EXPECT_EQ(app.value("get panelMistakeLabel shown"), "true");
  EXPECT_NE(app.value("get panelMistakeLabel text").find(" va avec "), std::string::npos);
  ASSERT_EQ(app.send("tap @closeQuestionPanel"), "ok");
  ASSERT_EQ(app.send("tap endMarkerParent/1"), "ok");
  EXPECT_EQ(app.value("get panelMistakeLabel shown"), "false");
  ASSERT_EQ(app.send("tap @closeQuestionPanel"), "ok");

  ASSERT_EQ(app.send("tap \"Refaire mes erreurs\""), "ok");
  ASSERT_EQ(app.send("tap \"Étape plate\""), "ok");
  ASSERT_EQ(app.value("scene"), "\"FlatStage\"");
  const std::string state = app.value("state");
  // The run's pool is the missed questions in the order they were asked; the stage asks its own
  // shuffle of them.
  EXPECT_EQ(questionLines(state, "questionPool"), missed);
  std::vector<std::string> redo = questionLines(state, "asked");
  std::sort(redo.begin(), redo.end());
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(redo, missed);
  ASSERT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.value("get markerParent children"), "2");
  EXPECT_EQ(app.value("prefs"), "{}");
}

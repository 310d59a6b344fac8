// Whole training runs on both stages from the home screen, as a learner plays them in drive
// mode: some answers right, some wrong, then the end panel and two question panels.

#include <gtest/gtest.h>

#include <string>

#include "support/DriveClient.h"
#include "support/DriveReadings.h"

namespace {

const std::string kPass = "\"Bravo\u00A0!\"";
const std::string kFail = "\"Dommage\u00A0!\"";
const std::string kGreen = "[0.44313726,0.7411765,0.4509804,1]";
const std::string kRed = "[0.8117647,0.3019608,0.21960784,1]";
// Verdict texts, and the tapped wrong option under its white caption, use darker shades.
const std::string kGreenDark = "[0.23137255,0.47843137,0.24313726,1]";
const std::string kRedDark = "[0.72156864,0.24705882,0.17254902,1]";
const std::string kNeutral = "[0.9019608,0.9098039,0.9254902,1]";
const std::string kWhite = "[1,1,1,1]";

// Opens a stage from home: training, the stage style, the question count, then the picker's
// confirmation with its ticks as the picker opens.
void openStage(DriveClient& app, int mode, int count) {
  ASSERT_EQ(app.send("tap @openTraining"), "ok");
  ASSERT_EQ(app.send("tap @pickStyle(" + std::to_string(mode) + ")"), "ok");
  ASSERT_EQ(app.send("tap @pickCount(" + std::to_string(count) + ")"), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.value("scene"), mode == 0 ? "\"FlatStage\"" : "\"MountainStage\"");
  ASSERT_EQ(app.send("frame"), "ok");
}

// Answers the question on screen right or wrong, checks the verdict and goes on.
void play(DriveClient& app, bool right) {
  std::string correct = stageAnswer(app);
  ASSERT_FALSE(correct.empty());
  int chosen = 0;
  for (int i = 1; i <= 3 && chosen == 0; ++i)
    if ((app.value("get optionLabels[" + std::to_string(i - 1) + "] text") == correct) == right)
      chosen = i;
  ASSERT_NE(chosen, 0);
  ASSERT_EQ(app.send("tap optionLabels[" + std::to_string(chosen - 1) + "]"), "ok");
  EXPECT_EQ(app.value("get verdictLabel text"), right ? kPass : kFail);
  EXPECT_EQ(app.value("get verdictLabel textcolor"), right ? kGreenDark : kRedDark);
  // The tapped option is ringed, the right one green, a tapped wrong one red; the others stay
  // as they were.
  for (int i = 1; i <= 3; ++i) {
    const std::string option = "optionButtons[" + std::to_string(i - 1) + "]";
    const bool isRight =
        app.value("get optionLabels[" + std::to_string(i - 1) + "] text") == correct;
    EXPECT_EQ(app.value("get " + option + ".tapRing shown"), i == chosen ? "true" : "false");
    EXPECT_EQ(app.value("get " + option + " color"),
              isRight ? kGreen : (i == chosen ? kRedDark : kWhite))
        << i;
  }
  // The verdict's clip, then the question's whole line said once (answers are spoken by
  // default).
  std::string sounds = app.value("sounds");
  EXPECT_EQ(sounds.rfind(right ? "[\"acierto\",\"speak:" : "[\"fallo\",\"speak:", 0), 0u) << sounds;
  EXPECT_EQ(sounds.find("speak:", sounds.find("speak:") + 1), std::string::npos) << sounds;
  // The options are off until continue.
  EXPECT_EQ(app.value("get optionButtons[0] interactable"), "false");
  ASSERT_EQ(app.send("tap continueButton"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
}

// Opens the question panel from an end-panel marker and checks its verdict and the one green
// option box; then closes it.
void review(DriveClient& app, int marker, const std::string& verdict) {
  ASSERT_EQ(app.send("tap endMarkerParent/" + std::to_string(marker)), "ok");
  EXPECT_EQ(app.value("get questionPanel shown"), "true");
  EXPECT_EQ(app.value("get panelNumberLabel text"), "\"ITEM " + std::to_string(marker + 1) + "\"");
  EXPECT_EQ(app.value("get panelVerdictLabel text"), verdict);
  int greens = 0;
  for (int i = 0; i < 3; ++i) {
    std::string color = app.value("get panelBoxes[" + std::to_string(i) + "] color");
    EXPECT_TRUE(color == kGreen || color == kNeutral) << color;
    greens += color == kGreen;
    EXPECT_NE(app.value("get panelBoxes[" + std::to_string(i) + "] text"), "\"\"");
  }
  EXPECT_EQ(greens, 1);
  ASSERT_EQ(app.send("tap @closeQuestionPanel"), "ok");
  EXPECT_EQ(app.value("get questionPanel shown"), "false");
}

}  // namespace

TEST(TrainingFlow, AWholeFlatRunWonWithMistakes) {
  DriveClient app({"--seed", "7"});
  openStage(app, 0, 5);
  EXPECT_EQ(app.value("get markerParent children"), "5");
  EXPECT_EQ(app.value("get hearts[4] shown"), "true");
  for (bool right : {true, false, true, true, false}) play(app, right);

  EXPECT_EQ(app.value("get endPanel shown"), "true");
  EXPECT_EQ(app.value("get endPanel color"), kGreen);
  EXPECT_EQ(app.value("get endTitleLabel text"), kPass);
  EXPECT_EQ(app.value("get endSubtitleLabel text"),
            "\"N\u2019oublie pas de vérifier tes réponses.\"");
  EXPECT_EQ(app.value("get hearts[4] picture"), "\"heart-grey\"");
  EXPECT_EQ(app.value("get hearts[3] picture"), "\"heart-grey\"");
  EXPECT_EQ(app.value("get hearts[2] picture"), "\"heart-full\"");
  EXPECT_EQ(app.value("get endMarkerParent children"), "5");
  EXPECT_EQ(app.value("get endMarkerParent/1.markImage picture"), "\"marker-wrong\"");
  review(app, 0, kPass);
  review(app, 1, kFail);

  ASSERT_EQ(app.send("tap \"Accueil\""), "ok");
  EXPECT_EQ(app.value("scene"), "\"Home\"");
  EXPECT_EQ(app.quit(), 0);
}

TEST(TrainingFlow, AWholeMountainRunLostBeforeItsLastQuestion) {
  DriveClient app({"--seed", "9"});
  openStage(app, 1, 10);
  EXPECT_EQ(app.value("get hearts[3] shown"), "false");
  EXPECT_EQ(app.value("get hearts[4] shown"), "false");
  // The home button during the run only opens and closes the leave panel.
  ASSERT_EQ(app.send("tap @askLeave"), "ok");
  EXPECT_EQ(app.value("get leavePanel shown"), "true");
  ASSERT_EQ(app.send("tap \"Annuler\""), "ok");
  EXPECT_EQ(app.value("get leavePanel shown"), "false");
  EXPECT_EQ(app.value("scene"), "\"MountainStage\"");

  for (bool right : {false, true, false, false}) play(app, right);

  EXPECT_EQ(app.value("get endPanel shown"), "true");
  EXPECT_EQ(app.value("get endPanel color"), kRed);
  EXPECT_EQ(app.value("get endTitleLabel text"), kFail);
  EXPECT_EQ(app.value("get endSubtitleLabel text"), "\"Vérifie tes réponses et essaie encore !\"");
  EXPECT_EQ(app.value("get endMarkerParent children"), "10");
  // A question never reached keeps its number and opens nothing.
  EXPECT_EQ(app.value("get endMarkerParent/6 text"), "\"7\"");
  ASSERT_EQ(app.send("tap endMarkerParent/6"), "ok");
  EXPECT_EQ(app.value("get questionPanel shown"), "false");
  review(app, 1, kPass);
  review(app, 3, kFail);
  EXPECT_NE(app.value("get panelTenseLabel text"), "\"\"");

  ASSERT_EQ(app.send("tap \"Rejouer\""), "ok");
  EXPECT_EQ(app.value("scene"), "\"StageStyle\"");
  EXPECT_EQ(app.quit(), 0);
}

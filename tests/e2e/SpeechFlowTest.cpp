// Speech played through the real binary in drive mode: a viewer row, a tense's speaker, a
// stage's verdict (with its speaker toggle on, then off) and the test's detail panel, each read
// back from `sounds` as "speak:<text>" among the clips. With --speech the same run goes
// through the real engine, and the viewer's pronunciation shows the engine's IPA.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SpokenLine.h"
#include "support/DriveClient.h"
#include "support/DriveReadings.h"

namespace {

std::string speak(const std::string& text) {
  return "\"speak:" + text + "\"";
}

// The line of question `i` in a `state` answer.
std::string questionLine(DriveClient& app, std::size_t i) {
  std::vector<std::string> lines = questionLines(app.value("state"), "asked");
  return i < lines.size() ? lines[i] : "";
}

void openViewer(DriveClient& app, int group, const std::string& verb) {
  ASSERT_EQ(app.send("tap @openReference"), "ok");
  ASSERT_EQ(app.send("tap @goToVerbs(" + std::to_string(group) + ")"), "ok");
  ASSERT_EQ(app.send("tap \"" + verb + "\""), "ok");
  ASSERT_EQ(app.send("frames 30"), "ok");
}

void playSpeechScenario(DriveClient& app) {
  openViewer(app, 0, "avoir");
  // The first cell is PRÉSENT: its row for ils/elles, then its speaker.
  ASSERT_EQ(app.send("tap @sayRow(5)"), "ok");
  EXPECT_EQ(app.value("sounds"), "[" + speak("ils ont") + "]");
  ASSERT_EQ(app.send("tap @sayTense"), "ok");
  EXPECT_EQ(app.value("sounds"), "[" + speak("j'ai") + "," + speak("tu as") + "," + speak("il a") +
                                     "," + speak("nous avons") + "," + speak("vous avez") + "," +
                                     speak("ils ont") + "]");
  ASSERT_EQ(app.send("tap @goHome"), "ok");

  // A flat run of five: the first verdict is followed by its line; with the top bar's speaker
  // off, the second verdict is only its clip.
  ASSERT_EQ(app.send("tap @openTraining"), "ok");
  ASSERT_EQ(app.send("tap @pickStyle(0)"), "ok");
  ASSERT_EQ(app.send("tap @pickCount(5)"), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.value("get speakerToggle on"), "true");
  std::string first = questionLine(app, 0);
  ASSERT_EQ(app.send("tap optionLabels[0]"), "ok");
  std::string sounds = app.value("sounds");
  EXPECT_TRUE(sounds == "[\"acierto\"," + speak(SpokenLine(first)) + "]" ||
              sounds == "[\"fallo\"," + speak(SpokenLine(first)) + "]")
      << sounds << " for " << first;
  ASSERT_EQ(app.send("tap speakerToggle"), "ok");
  EXPECT_EQ(app.value("prefs"), "{\"speech.answers\":0}");
  ASSERT_EQ(app.send("tap continueButton"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  ASSERT_EQ(app.send("tap optionLabels[0]"), "ok");
  sounds = app.value("sounds");
  EXPECT_TRUE(sounds == "[\"acierto\"]" || sounds == "[\"fallo\"]") << sounds;
  ASSERT_EQ(app.send("tap @askLeave"), "ok");
  ASSERT_EQ(app.send("tap @goHome"), "ok");

  // A test handed in at once: every item is wrong; the detail panel of item 3 says its line.
  ASSERT_EQ(app.send("tap @goToTest"), "ok");
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.send("tap @pickDuration(10)"), "ok");
  ASSERT_EQ(app.send("tap @startTest"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  ASSERT_EQ(app.send("tap @askHandIn"), "ok");
  ASSERT_EQ(app.send("tap @handIn"), "ok");
  ASSERT_EQ(app.send("tap @showReview"), "ok");
  EXPECT_EQ(app.value("sounds"), "[\"suspendido\"]");
  ASSERT_EQ(app.send("tap reviewSquareParent/3"), "ok");
  const std::vector<Question> items = testItems(app);
  ASSERT_EQ(items.size(), 20u);
  const Question& item = items[3];
  ASSERT_TRUE(shows(app, item, "detailVerbLabel", "detailTenseLabel", "detailSubjectLabel"))
      << "the detail does not show item 3";
  ASSERT_EQ(app.send("tap @speakAnswer"), "ok");
  EXPECT_EQ(app.value("sounds"), "[" + speak(SpokenLine(item.line)) + "]");
}

TEST(SpeechFlow, EveryPlaceALearnerHearsAFormReportsItsUtterance) {
  DriveClient app({"--seed", "11", "--now", "2021-03-05 18:42"});
  playSpeechScenario(app);
}

TEST(SpeechFlow, TheSameRunThroughTheRealEngineAndThePronunciationItShows) {
  DriveClient app({"--seed", "11", "--now", "2021-03-05 18:42", "--speech"});
  playSpeechScenario(app);
  std::string log = app.value("log");
  EXPECT_EQ(log.find("speech is off"), std::string::npos) << log;
  ASSERT_EQ(app.send("tap @hideDetail"), "ok");
  ASSERT_EQ(app.send("tap #Canvas/ReviewPanel/Scroll/Column/Header/HomeButton"), "ok");
  ASSERT_EQ(app.value("scene"), "\"Home\"");
  openViewer(app, 0, "avoir");
  ASSERT_EQ(app.value("get pronunciationToggle shown"), "true");
  ASSERT_EQ(app.send("tap pronunciationToggle"), "ok");
  EXPECT_EQ(app.value("get cellParent/0.pronunciationLabels[5] text"), "\"il z‿ɔ̃\"");
  EXPECT_EQ(app.value("get cellParent/0.pronunciationLabels[3] shown"), "true");
  EXPECT_EQ(app.value("prefs"),
            "{\"0\":\"0,600,05/03/2021 18:42\",\"lastIndex\":1,\"speech.answers\":0,"
            "\"viewer.pronunciation\":1}");
}

}  // namespace

// The viewer says a row's line when it is tapped and a tense's lines from its strip's speaker,
// slower with "lent"; "Prononciation" shows each line's IPA under its row. Both toggles are
// remembered, and the pronunciation toggle is hidden where nothing can be transcribed.

#include <gtest/gtest.h>

#include "model/SpeechSettings.h"
#include "platform/Toggle.h"
#include "reference/ReferenceFixture.h"
#include "reference/TenseCell.h"
#include "reference/VerbViewer.h"

#if TEMPORA_ESPEAK
#include "platform/espeak/EspeakVoice.h"
#endif

namespace {

struct ViewerSpeech : ::testing::Test, ReferenceFixture {
  VerbViewer& open(const std::string& name, VerbGroup group) {
    for (const Verb& v : app.context.bank.verbs)
      if (v.name == name) app.state.viewedVerb = v;
    app.state.referenceGroup = group;
    app.open("VerbViewer");
    app.frame();
    return app.controller<VerbViewer>();
  }
  TenseCell& cell(std::size_t i) {
    return *rows<VerbViewer, TenseCell>(&VerbViewer::cellParent).at(i);
  }
  // A row of a cell: the object that holds its form label.
  Object* row(std::size_t cellIndex, std::size_t line) {
    return cell(cellIndex).formLabels.at(line)->object().parent();
  }
  Object* speaker(std::size_t cellIndex) {
    return cell(cellIndex).titleLabel->object().parent()->findChild("Speaker");
  }
  std::vector<std::pair<std::string, Speech::Order>> heard() {
    std::vector<std::pair<std::string, Speech::Order>> out;
    for (auto& u : app.speech.spoken) out.emplace_back(u.text, u.order);
    return out;
  }
};

using Order = Speech::Order;

TEST_F(ViewerSpeech, ARowSaysItsLineAndTheStripSaysTheTenseInOrder) {
  open("avoir", VerbGroup::Auxiliary);  // PRÉSENT first, then IMPÉRATIF with its placeholders
  ASSERT_TRUE(app.tap(row(0, 5)));
  ASSERT_TRUE(app.tap(row(0, 0)));
  EXPECT_EQ(heard(),
            (decltype(heard()){{"ils ont", Order::Interrupt}, {"j'ai", Order::Interrupt}}));
  app.speech.spoken.clear();
  ASSERT_TRUE(app.tap(speaker(0)));
  EXPECT_EQ(heard(), (decltype(heard()){{"j'ai", Order::Interrupt},
                                        {"tu as", Order::Queue},
                                        {"il a", Order::Queue},
                                        {"nous avons", Order::Queue},
                                        {"vous avez", Order::Queue},
                                        {"ils ont", Order::Queue}}));
  // The imperative's empty persons say nothing, and its "(tu)" is not said.
  app.speech.spoken.clear();
  ASSERT_TRUE(app.tap(row(1, 0)));
  ASSERT_TRUE(app.tap(speaker(1)));
  EXPECT_EQ(heard(),
            (decltype(heard()){
                {"aie", Order::Interrupt}, {"ayons", Order::Queue}, {"ayez", Order::Queue}}));
  for (auto& u : app.speech.spoken) EXPECT_FLOAT_EQ(u.speed, Speech::kNormalSpeed);
}

TEST_F(ViewerSpeech, LentSlowsEveryUtteranceAndIsRemembered) {
  VerbViewer& viewer = open("aller", VerbGroup::Other);
  ASSERT_NE(viewer.lentToggle, nullptr);
  EXPECT_FALSE(viewer.lentToggle->isOn());
  ASSERT_TRUE(app.tap(&viewer.lentToggle->object()));
  EXPECT_TRUE(SpeechSettings(app.store).slow());
  // PASSÉ COMPOSÉ, il/elle/on: below the fold, so its row's handler is called as a tap would.
  cell(2).sayRow(2);
  ASSERT_EQ(app.speech.spoken.size(), 1u);
  EXPECT_EQ(app.speech.spoken[0].text, "il est allé, elle est allée");
  EXPECT_FLOAT_EQ(app.speech.spoken[0].speed, Speech::kSlowSpeed);
  EXPECT_TRUE(open("aller", VerbGroup::Other).lentToggle->isOn())
      << "remembered when the viewer opens again";
}

TEST_F(ViewerSpeech, WithoutTranscriptionThePronunciationToggleIsHidden) {
  VerbViewer& viewer = open("avoir", VerbGroup::Auxiliary);
  ASSERT_NE(viewer.pronunciationToggle, nullptr);
  EXPECT_FALSE(viewer.pronunciationToggle->object().shownInHierarchy());
  for (Text* ipa : cell(0).pronunciationLabels) EXPECT_FALSE(ipa->object().shownInHierarchy());
}

#if TEMPORA_ESPEAK
TEST_F(ViewerSpeech, PrononciationShowsEachLinesIpaUnderItsRowAndIsRemembered) {
  RecordingLog engineLog;
  EspeakVoice voice(engineLog);
  app.speech.setEngine(&voice);
  VerbViewer& viewer = open("avoir", VerbGroup::Auxiliary);
  ASSERT_TRUE(viewer.pronunciationToggle->object().shownInHierarchy());
  EXPECT_FALSE(viewer.pronunciationToggle->isOn()) << "off by default";
  for (Text* ipa : cell(0).pronunciationLabels) EXPECT_FALSE(ipa->object().shownInHierarchy());
  EXPECT_FALSE(voice.started()) << "nothing asked the engine yet";

  ASSERT_TRUE(app.tap(&viewer.pronunciationToggle->object()));
  EXPECT_TRUE(SpeechSettings(app.store).pronunciationShown());
  const char* expected[] = {"ʒe", "ty a", "il a", "nu z‿avɔ̃", "vu z‿ave", "il z‿ɔ̃"};
  for (std::size_t h = 0; h < 6; ++h) {
    Text* ipa = cell(0).pronunciationLabels[h];
    EXPECT_TRUE(ipa->object().shownInHierarchy()) << h;
    EXPECT_EQ(ipa->text(), expected[h]) << h;
    EXPECT_TRUE(ipa->phonetic()) << "drawn in the face that has the IPA letters";
  }
  // The imperative's empty persons keep no transcription row.
  EXPECT_FALSE(cell(1).pronunciationLabels[0]->object().shownInHierarchy());
  EXPECT_EQ(cell(1).pronunciationLabels[1]->text(), "ɛ");

  // Opened again, the viewer shows them at once; the toggle turns them off again.
  VerbViewer& again = open("aller", VerbGroup::Other);
  EXPECT_TRUE(again.pronunciationToggle->isOn());
  EXPECT_EQ(cell(2).pronunciationLabels[2]->text(), "il ɛ t‿ale / ɛl ɛ t‿ale");
  ASSERT_TRUE(app.tap(&again.pronunciationToggle->object()));
  EXPECT_FALSE(cell(2).pronunciationLabels[2]->object().shownInHierarchy());
  EXPECT_FALSE(SpeechSettings(app.store).pronunciationShown());
  EXPECT_TRUE(engineLog.lines.empty());
}
#endif

}  // namespace

// The viewer says a row's line when it is tapped and a tense's lines from its strip's speaker,
// slower with "lent"; "Prononciation" shows each line's IPA under its row. Both toggles are
// remembered, and the pronunciation toggle is hidden where nothing can be transcribed.

#include <gtest/gtest.h>

#include "model/SpeechSettings.h"
#include "platform/Toggle.h"
#include "reference/CeldaConsultaVerboScript.h"
#include "reference/ReferenceFixture.h"
#include "reference/VisorVerboConsultaScript.h"

#if TEMPORA_ESPEAK
#include "platform/espeak/EspeakVoice.h"
#endif

namespace {

struct ViewerSpeech : ::testing::Test, ReferenceFixture {
  VisorVerboConsultaScript& open(const std::string& name, int group) {
    for (const Verbo& v : app.context.bank.verbos)
      if (v.verbo == name) GameState::Instance().VerbSelected = v;
    GameState::Instance().ActiveUserVerb = group;
    app.open("VisorVerboConsultaScene");
    app.frame();
    return app.controller<VisorVerboConsultaScript>();
  }
  CeldaConsultaVerboScript& cell(std::size_t i) {
    return *rows<VisorVerboConsultaScript, CeldaConsultaVerboScript>().at(i);
  }
  // A row of a cell: the object that holds its form label.
  Object* row(std::size_t cellIndex, std::size_t line) {
    return cell(cellIndex).verbos.at(line)->object().parent();
  }
  Object* speaker(std::size_t cellIndex) {
    return cell(cellIndex).tiempo->object().parent()->findChild("Speaker");
  }
  std::vector<std::pair<std::string, Speech::Order>> heard() {
    std::vector<std::pair<std::string, Speech::Order>> out;
    for (auto& u : app.speech.spoken) out.emplace_back(u.text, u.order);
    return out;
  }
};

using Order = Speech::Order;

TEST_F(ViewerSpeech, ARowSaysItsLineAndTheStripSaysTheTenseInOrder) {
  open("avoir", 0);  // PRÉSENT first, then IMPÉRATIF with its placeholders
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
  VisorVerboConsultaScript& viewer = open("aller", 2);
  ASSERT_NE(viewer.lento, nullptr);
  EXPECT_FALSE(viewer.lento->isOn());
  ASSERT_TRUE(app.tap(&viewer.lento->object()));
  EXPECT_TRUE(SpeechSettings(app.store).slow());
  // PASSÉ COMPOSÉ, il/elle/on: below the fold, so its row's handler is called as a tap would.
  cell(2).hablarFila(2);
  ASSERT_EQ(app.speech.spoken.size(), 1u);
  EXPECT_EQ(app.speech.spoken[0].text, "il est allé, elle est allée");
  EXPECT_FLOAT_EQ(app.speech.spoken[0].speed, Speech::kSlowSpeed);
  EXPECT_TRUE(open("aller", 2).lento->isOn()) << "remembered when the viewer opens again";
}

TEST_F(ViewerSpeech, WithoutTranscriptionThePronunciationToggleIsHidden) {
  VisorVerboConsultaScript& viewer = open("avoir", 0);
  ASSERT_NE(viewer.pronunciacion, nullptr);
  EXPECT_FALSE(viewer.pronunciacion->object().shownInHierarchy());
  for (Text* ipa : cell(0).pronunciaciones) EXPECT_FALSE(ipa->object().shownInHierarchy());
}

#if TEMPORA_ESPEAK
TEST_F(ViewerSpeech, PrononciationShowsEachLinesIpaUnderItsRowAndIsRemembered) {
  RecordingLog engineLog;
  EspeakVoice voice(engineLog);
  app.speech.setEngine(&voice);
  VisorVerboConsultaScript& viewer = open("avoir", 0);
  ASSERT_TRUE(viewer.pronunciacion->object().shownInHierarchy());
  EXPECT_FALSE(viewer.pronunciacion->isOn()) << "off by default";
  for (Text* ipa : cell(0).pronunciaciones) EXPECT_FALSE(ipa->object().shownInHierarchy());
  EXPECT_FALSE(voice.started()) << "nothing asked the engine yet";

  ASSERT_TRUE(app.tap(&viewer.pronunciacion->object()));
  EXPECT_TRUE(SpeechSettings(app.store).pronunciationShown());
  const char* expected[] = {"ʒe", "ty a", "il a", "nu z‿avɔ̃", "vu z‿ave", "il z‿ɔ̃"};
  for (std::size_t h = 0; h < 6; ++h) {
    Text* ipa = cell(0).pronunciaciones[h];
    EXPECT_TRUE(ipa->object().shownInHierarchy()) << h;
    EXPECT_EQ(ipa->text(), expected[h]) << h;
    EXPECT_TRUE(ipa->phonetic()) << "drawn in the face that has the IPA letters";
  }
  // The imperative's empty persons keep no transcription row.
  EXPECT_FALSE(cell(1).pronunciaciones[0]->object().shownInHierarchy());
  EXPECT_EQ(cell(1).pronunciaciones[1]->text(), "ɛ");

  // Opened again, the viewer shows them at once; the toggle turns them off again.
  VisorVerboConsultaScript& again = open("aller", 2);
  EXPECT_TRUE(again.pronunciacion->isOn());
  EXPECT_EQ(cell(2).pronunciaciones[2]->text(), "il ɛ t‿ale / ɛl ɛ t‿ale");
  ASSERT_TRUE(app.tap(&again.pronunciacion->object()));
  EXPECT_FALSE(cell(2).pronunciaciones[2]->object().shownInHierarchy());
  EXPECT_FALSE(SpeechSettings(app.store).pronunciationShown());
  EXPECT_TRUE(engineLog.lines.empty());
}
#endif

}  // namespace

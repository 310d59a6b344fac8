// Setting up a training run and a test from the home screen, as a learner would in drive mode,
// and the game state that generation leaves.

#include <gtest/gtest.h>

#include <string>

#include "model/BankLoader.h"
#include "support/DriveClient.h"

namespace {

// The bundled bank's verbs in -er.
std::size_t erVerbs() {
  std::size_t n = 0;
  for (const Verbo& v : loadBank(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml").verbos)
    n += v.tipo == TipoVerbo::acabaEr ? 1 : 0;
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
  ASSERT_EQ(app.send("tap @goToEntrenamiento"), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorUnoEntretaimentScene\"");
  ASSERT_EQ(app.send("tap \"Étape montagne\""), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorNumVerbsEntretaimentScene\"");
  EXPECT_EQ(app.value("get botones[0] color"), "[1,0.2509804,0.36078432,1]");
  ASSERT_EQ(app.send("tap @goToNum(10)"), "ok");

  EXPECT_EQ(app.value("scene"), "\"SelectorVerbosScene\"");
  EXPECT_EQ(app.value("get titleTxt text"), "\"Entraînement\"");
  EXPECT_EQ(app.value("get num text"), "\"3\"");
  EXPECT_EQ(app.value("get bar1Sup color"), "[0.16862746,0.58431375,0.53333336,1]");
  // The whole group of -er verbs from the folded list's bar; the tenses and auxiliaries are
  // ticked by the layout.
  ASSERT_EQ(app.send("tap @selectAllVerbsNoButton(1)"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.value("get verbosEr[0] on"), "true");
  EXPECT_EQ(app.value("get toutVerbs on"), "false");
  app.send("log");
  ASSERT_EQ(app.send("tap @createExamen"), "ok");

  std::string state = app.value("state");
  EXPECT_NE(state.find("\"TypeEntrenamiento\":1"), std::string::npos) << state.substr(0, 200);
  EXPECT_NE(state.find("\"NumVerbos\":10"), std::string::npos);
  EXPECT_NE(state.find("\"TypeExamen\":false"), std::string::npos);
  // Two auxiliaries and the verbs in -er, each with 42 lines in seven tenses and three in the
  // imperative.
  EXPECT_EQ(count(state, "\"forma\":"), (2 + erVerbs()) * 45u);
  EXPECT_EQ(count(state, "\"verbo\":\"être\""), 45u);
  EXPECT_EQ(count(state, "\"verbo\":\"aller\""), 0u);
  EXPECT_TRUE(wentTo(app, "EtapeMontagneScene"));
  EXPECT_EQ(app.quit(), 0);
}

TEST(SetupFlow, TestWithTooFewQuestionsThenEnoughAndFifteenMinutes) {
  DriveClient app({"--seed", "9"});
  ASSERT_EQ(app.send("tap @goToTest"), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorVerbosScene\"");
  EXPECT_EQ(app.value("get titleTxt text"), "\"Test 20/20\"");
  EXPECT_EQ(app.value("get num text"), "\"1\"");

  // No tense at all: the warning panel, with the figures.
  ASSERT_EQ(app.send("tap @selectedTiempoVerbal(99)"), "ok");
  EXPECT_EQ(app.value("get tiemposVerbales[3] on"), "false");
  ASSERT_EQ(app.send("tap @createExamen"), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorVerbosScene\"");
  EXPECT_EQ(app.value("get aviso shown"), "true");
  EXPECT_NE(app.value("get avisoCuenta text").find("ton choix n’en donne aucune."),
            std::string::npos);
  EXPECT_NE(app.value("state").find("\"PreguntasExamen\":[]"), std::string::npos);
  ASSERT_EQ(app.send("tap @toogleAviso"), "ok");
  EXPECT_EQ(app.value("get aviso shown"), "false");

  // The present of the two auxiliaries: 12 questions, still too few for 20.
  ASSERT_EQ(app.send("tap \"Présent\""), "ok");
  ASSERT_EQ(app.send("tap @createExamen"), "ok");
  EXPECT_EQ(app.value("get aviso shown"), "true");
  EXPECT_NE(app.value("get avisoCuenta text").find("au moins 20"), std::string::npos);
  EXPECT_NE(app.value("get avisoCuenta text").find("que 12."), std::string::npos);
  ASSERT_EQ(app.send("tap @toogleAviso"), "ok");

  // With the verbs in -er too: six questions each, and on to the duration picker.
  ASSERT_EQ(app.send("tap @selectAllVerbsNoButton(1)"), "ok");
  ASSERT_EQ(app.send("tap @createExamen"), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorTiempoTestScene\"");
  std::string state = app.value("state");
  EXPECT_NE(state.find("\"TypeExamen\":true"), std::string::npos);
  EXPECT_NE(state.find("\"NumVerbos\":20"), std::string::npos);
  EXPECT_EQ(count(state, "\"forma\":"), (2 + erVerbs()) * 6u);
  EXPECT_EQ(count(state, "\"forma\":0"), (2 + erVerbs()) * 6u);
  // Unshuffled: the first auxiliary's first person comes first.
  EXPECT_NE(
      state.find("\"PreguntasExamen\":[{\"forma\":0,\"verbo\":\"être\",\"info\":\"[je] [suis]\"}"),
      std::string::npos);

  ASSERT_EQ(app.send("tap @goToTest(15)"), "ok");
  EXPECT_EQ(app.value("get aviso shown"), "true");
  EXPECT_NE(app.value("state").find("\"TiempoSeleccionado\":900"), std::string::npos);
  app.send("log");
  ASSERT_EQ(app.send("tap @startTest"), "ok");
  EXPECT_TRUE(wentTo(app, "TestScene"));
  EXPECT_EQ(app.quit(), 0);
}

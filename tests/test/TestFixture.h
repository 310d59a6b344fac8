#pragma once
// The test screen opened on the real layout, with a question list of real bank lines.

#include <string>
#include <vector>

#include "model/ConjugationLine.h"
#include "model/GameState.h"
#include "platform/Image.h"
#include "support/TestApp.h"
#include "test/PlacehoderRespuestaCuadradoTestScript.h"
#include "test/TestSceneScript.h"

// Every marked line of the bank's verbs, in bank order: verb by verb, tense by tense.
inline std::vector<PreguntaExamen> bankQuestions(const FichaFichaSciptableObject& bank) {
  std::vector<PreguntaExamen> out;
  for (const Verbo& v : bank.verbos)
    for (const Conjugacion& c : v.tenses())
      for (const std::string& line : c.tiempos)
        if (!IsPlaceholderLine(line)) out.push_back({c.forma, v.verbo, line});
  return out;
}

struct TestScreen : ::testing::Test {
  // Opens the test on the first `count` bank questions; every draw of the shuffle keeps the
  // order (the scripted source gives the lower bound once its draws run out).
  void open(std::size_t count = 20, int seconds = 600) {
    auto all = bankQuestions(app.context.bank);
    all.resize(count);
    questions = all;
    GameState& g = GameState::Instance();
    g.PreguntasExamen = all;
    g.TiempoSeleccionado = seconds;
    g.NumVerbos = 20;
    g.TypeExamen = true;
    app.open("TestScene");
  }
  TestSceneScript& test() { return app.controller<TestSceneScript>(); }
  const PreguntaExamen& shown(int i) { return (*GameState::Instance().PreguntasExamen)[i]; }
  // Types into the input field as the learner does: tap it, then type.
  void type(const std::string& text) {
    ASSERT_TRUE(app.tap(&test().campoInput->object()));
    ASSERT_TRUE(app.runtime.typeText(text));
  }
  void handIn() {
    ASSERT_TRUE(app.tap(test().corregirBtn));
    ASSERT_TRUE(app.tap(app.find("Canvas/HandInPanel/Card/Confirm")));
  }
  PlacehoderRespuestaCuadradoTestScript* square(int i) {
    return test().parentConsulta->child(i)->get<PlacehoderRespuestaCuadradoTestScript>();
  }

  TestApp app;
  std::vector<PreguntaExamen> questions;
};

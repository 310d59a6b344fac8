// Handing the test in, on the real layout and bank: the score and grade at every boundary, what
// counts as a right answer, the record appended, the hand-in button taken away, and the review.

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "test/TestMarking.h"
#include "training/BtnEntrenamientoPlaceHolderScript.h"

namespace {

// The grade badges, the detail's verdict and its answer box carry or are text: the darker
// pass and fail shades, which read at 4.5:1 or better.
const Color kPassGreen{0.23137255f, 0.47843137f, 0.24313725f, 1};
const Color kFailRed{0.72156863f, 0.24705882f, 0.17254902f, 1};

// The display form of item i: the first form of its verb part.
std::string formOf(const PreguntaExamen& q) {
  return DisplayForm(SplitConjugationLine(q.info).verbo);
}

Text* label(Object* o) {
  return o->children().front()->findInTree<Text>();
}

}  // namespace

TEST(TestMarking, RightAnswers) {
  struct Case {
    const char* answer;
    const char* line;
    bool right;
  } cases[] = {
      {"suis", "[je] [suis]", true},
      {"SUIS", "[je] [suis]", true},                        // letter case
      {"Êtes", "[vous] [êtes]", true},                      // case of an accented letter
      {"etes", "[vous] [êtes]", false},                     // a missing accent
      {" suis", "[je] [suis]", true},                       // a leading space
      {"suis ", "[je] [suis]", true},                       // a trailing space
      {"ai  été", "[j'] [ai été]", true},                   // two spaces inside
      {"j’ai été", "[j'] [ai été]", true},                  // the subject typed along
      {"je ai été", "[j'] [ai été]", false},                // but not unelided
      {"suis allée", "[je] [suis allé/suis allée]", true},  // the second form
      {"suis allé", "[je] [suis allé/suis allée]", true},
      {"aujourd’hui", "[x] [aujourd'hui]", true},  // "’" typed, "'" stored
      {"aujourd'hui", "[x] [aujourd’hui]", true},  // and the reverse
      {"", "[je] [suis]", false},
      {"suis/suis allée", "[je] [suis/suis allée]", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestMarking::isRight(c.answer, c.line), c.right) << c.answer << " for " << c.line;
}

TEST(TestMarking, GradeAtEveryBoundary) {
  struct Case {
    int score;
    const char* label;
    int picture;
  } cases[] = {{0, "Insuffisant !", 4}, {9, "Insuffisant !", 4}, {10, "Passable !", 3},
               {12, "Passable !", 3},   {13, "Bien !", 2},       {16, "Bien !", 2},
               {17, "Très bien !", 1},  {19, "Très bien !", 1},  {20, "Parfait !", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TestMarking::gradeLabel(c.score), c.label) << c.score;
    EXPECT_EQ(TestMarking::gradePicture(c.score), c.picture) << c.score;
  }
}

TEST_F(TestScreen, TwentyEmptyAnswersScoreNothingAndAreStillRecorded) {
  open(20, 900);
  handIn();
  EXPECT_TRUE(test().pantallaCalificacion->activeSelf());
  EXPECT_FALSE(test().avisoCorregir->activeSelf());
  EXPECT_FALSE(test().temporizador->activeSelf());
  EXPECT_TRUE(test().pause);
  EXPECT_EQ(test().calificacionTxt1->text(), "Insuffisant !");
  EXPECT_EQ(test().calificacionTxt2->text(), "Insuffisant !");
  EXPECT_EQ(test().imgExito->picture().name, "emoji-grade-4");
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"suspendido"});
  EXPECT_TRUE(test().btnSuspendido->activeSelf());
  EXPECT_FALSE(test().btnAprobado->activeSelf());
  for (Object* badge : {test().calificacion1, test().calificacion2}) {
    EXPECT_EQ(badge->get<Image>()->color(), kFailRed);
    EXPECT_EQ(label(badge)->text(), "0/20");
  }
  ASSERT_EQ(test().parentConsulta->children().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(square(i)->index, i);
    EXPECT_EQ(square(i)->imagen->picture(), test().falloSpr);
    EXPECT_TRUE(test().parentConsulta->child(i)->activeSelf());
    EXPECT_EQ(test().parentConsulta->child(i)->rect().scale, (Vec3{1, 1, 1}));
  }
  EXPECT_EQ(app.store.getString("0", "vacio"), "0,900,05/03/2021 18:42");
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 1);
  EXPECT_EQ(app.infoLines().back(), "lastIndex guardado: 1, info: 0,900,05/03/2021 18:42");
}

TEST_F(TestScreen, ScoresOnEachSideOfEveryBoundary) {
  struct Case {
    int right;
    const char* label;
    const char* picture;
    bool passed;
  } cases[] = {
      {9, "Insuffisant !", "emoji-grade-4", false}, {10, "Passable !", "emoji-grade-3", true},
      {12, "Passable !", "emoji-grade-3", true},    {13, "Bien !", "emoji-grade-2", true},
      {16, "Bien !", "emoji-grade-2", true},        {17, "Très bien !", "emoji-grade-1", true},
      {19, "Très bien !", "emoji-grade-1", true},   {20, "Parfait !", "emoji-grade-0", true}};
  int slot = 0;
  for (const Case& c : cases) {
    app.sound.played.clear();
    open(20, 1200);
    for (int i = 0; i < 20; ++i) {
      test().campoInput->setText(i < c.right ? formOf(shown(i)) : "x");
      if (i < 19) test().nextPregunta();
    }
    // The last answer is still on screen, never moved away from: it counts.
    handIn();
    const std::string score = std::to_string(c.right) + "/20";
    EXPECT_EQ(test().calificacionTxt1->text(), c.label) << c.right;
    EXPECT_EQ(test().imgExito->picture().name, c.picture) << c.right;
    EXPECT_EQ(label(test().calificacion1)->text(), score);
    EXPECT_EQ(test().calificacion1->get<Image>()->color(), c.passed ? kPassGreen : kFailRed);
    EXPECT_EQ(test().btnAprobado->activeSelf(), c.passed);
    EXPECT_EQ(test().btnSuspendido->activeSelf(), !c.passed);
    EXPECT_EQ(app.sound.played, std::vector<std::string>{c.passed ? "aprobado" : "suspendido"});
    int rightSquares = 0;
    for (int i = 0; i < 20; ++i) rightSquares += square(i)->imagen->picture() == test().aciertoSpr;
    EXPECT_EQ(rightSquares, c.right);
    EXPECT_EQ(app.store.getString(std::to_string(slot), "vacio"),
              score.substr(0, score.find('/')) + ",1200,05/03/2021 18:42");
    ++slot;
  }
  EXPECT_EQ(app.store.getInt("lastIndex", 0), slot);
}

TEST_F(TestScreen, MarkedOnceWhenTimeRunsOutWithTheAnswerOnScreen) {
  open(20, 600);
  type(formOf(shown(0)));
  app.frame(601);
  ASSERT_TRUE(test().avisoTimeOut->activeSelf());
  ASSERT_TRUE(app.tap(app.find("Canvas/TimeOutPanel/Card/Confirm")));
  EXPECT_FALSE(test().avisoTimeOut->activeSelf());
  EXPECT_EQ(label(test().calificacion1)->text(), "1/20");
  // The hand-in button is gone: no second marking can be started.
  EXPECT_FALSE(test().corregirBtn->shownInHierarchy());
  EXPECT_FALSE(app.tap(test().corregirBtn));
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 1);
  test().verRespuestas();
  EXPECT_FALSE(test().corregirBtn->shownInHierarchy());
  EXPECT_TRUE(test().acabosePantalla->activeSelf());
  EXPECT_FALSE(test().pantallaCalificacion->activeSelf());
  // After marking, home leaves at once.
  ASSERT_TRUE(app.tap(app.find("Canvas/ReviewPanel/Scroll/Column/Header/HomeButton")));
  EXPECT_EQ(app.runtime.screenName(), "MainScene");
}

TEST_F(TestScreen, TwoTestsInAFreshStoreGoToSlotsZeroAndOne) {
  app.clock.time = LocalTime{2021, 3, 5, 8, 7, 0};
  open(20, 600);
  handIn();
  app.clock.time = LocalTime{2021, 12, 31, 23, 59, 0};
  open(20, 1200);
  test().campoInput->setText(formOf(shown(0)));
  handIn();
  EXPECT_EQ(app.store.getString("0", "vacio"), "0,600,05/03/2021 08:07");
  EXPECT_EQ(app.store.getString("1", "vacio"), "1,1200,31/12/2021 23:59");
  EXPECT_EQ(app.store.getInt("lastIndex", 0), 2);
}

TEST_F(TestScreen, GradePanelLeadsToANewTestAndToTheResults) {
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/NewTest")));
  EXPECT_EQ(app.runtime.screenName(), "SelectorVerbosScene");
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Results")));
  EXPECT_EQ(app.runtime.screenName(), "ResultadosScene");
  open();
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Home")));
  EXPECT_EQ(app.runtime.screenName(), "MainScene");
}

namespace {

// A question list of real bank lines with, at item 0, a subject in "'" and one form, at item 1
// a line with two forms and, at item 2, a subject written with "’" (the bank writes "'").
std::vector<PreguntaExamen> reviewQuestions(const std::vector<PreguntaExamen>& bank) {
  std::vector<PreguntaExamen> out;
  auto find = [&](auto pred) {
    for (auto& q : bank)
      if (pred(q)) return q;
    throw std::runtime_error("no such line in the bank");
  };
  out.push_back(find([](auto& q) { return q.info == "[j'] [ai été]"; }));
  out.push_back(find([](auto& q) {
    return q.info.find('/') != std::string::npos && q.info.rfind("[je] ", 0) == 0 &&
           VerbForms(SplitConjugationLine(q.info).verbo).size() == 2;
  }));
  out.push_back({FormaVerbal::PRÉSENT, "avoir", "[j’] [ai]"});
  for (auto& q : bank)
    if (out.size() < 20 && !IsPlaceholderLine(q.info)) out.push_back(q);
  return out;
}

}  // namespace

TEST_F(TestScreen, ReviewShowsTheItemTheAnswerAndTheAcceptedForms) {
  auto list = reviewQuestions(bankQuestions(app.context.bank));
  GameState::Instance().PreguntasExamen = list;
  GameState::Instance().TiempoSeleccionado = 600;
  app.open("TestScene");
  test().campoInput->setText("AI ÉTÉ");  // right, in capitals
  test().nextPregunta();
  const std::vector<std::string> forms = VerbForms(SplitConjugationLine(list[1].info).verbo);
  test().campoInput->setText(forms[1]);  // right, by its second form
  test().nextPregunta();
  test().campoInput->setText("a");  // wrong
  handIn();
  ASSERT_TRUE(app.tap(app.find("Canvas/GradePanel/Card/Answers")));
  ASSERT_TRUE(test().acabosePantalla->shownInHierarchy());

  auto* boton = test().btnImageRespuesta->get<BtnEntrenamientoPlaceHolderScript>();
  // A right item with one form: no title, no list.
  ASSERT_TRUE(app.tap(test().parentConsulta->child(0)));
  EXPECT_TRUE(test().avisoMostrarRespuesta->shownInHierarchy());
  EXPECT_EQ(test().preguntaTxtNum->text(), "ITEM 1");
  EXPECT_EQ(test().verbTxtResp->text(), "ÊTRE");
  EXPECT_EQ(test().tiempoTxtResp->text(), "PASSÉ COMPOSÉ");
  // The passé composé's first person reads "Je" whatever its auxiliary (see ItemSubjectTest).
  EXPECT_EQ(test().putoTextoVospen->text(), "Je");
  EXPECT_EQ(test().aciertErrorTxt->text(), "Bravo\u00A0!");
  EXPECT_EQ(test().aciertErrorTxt->color(), kPassGreen);
  EXPECT_EQ(test().btnImageRespuesta->get<Image>()->color(), kPassGreen);
  EXPECT_EQ(boton->imgAux->picture(), test().aciertoSprBlanco);
  EXPECT_EQ(label(test().btnImageRespuesta)->text(), "AI ÉTÉ");
  EXPECT_FALSE(test().tituloRespuestasCorrectas->activeSelf());
  EXPECT_EQ(test().respuestasCorrectas->text(), "");
  ASSERT_TRUE(app.tap(app.find("Canvas/DetailPanel/Card/Close")));
  EXPECT_FALSE(test().avisoMostrarRespuesta->activeSelf());

  // A right item with two forms lists both.
  test().mostrarPregunta(square(1));
  EXPECT_TRUE(test().tituloRespuestasCorrectas->activeSelf());
  EXPECT_EQ(test().respuestasCorrectas->text(), "Je " + forms[0] + "\nJe " + forms[1] + "\n");

  // A wrong item always lists its forms; the subject in "’" keeps its space.
  test().mostrarPregunta(square(2));
  EXPECT_EQ(test().aciertErrorTxt->text(), "Dommage\u00A0!");
  EXPECT_EQ(test().aciertErrorTxt->color(), kFailRed);
  EXPECT_EQ(test().btnImageRespuesta->get<Image>()->color(), kFailRed);
  EXPECT_EQ(boton->imgAux->picture(), test().falloSprBlanco);
  EXPECT_EQ(label(test().btnImageRespuesta)->text(), "a");
  EXPECT_TRUE(test().tituloRespuestasCorrectas->activeSelf());
  EXPECT_EQ(test().respuestasCorrectas->text(), "J’ ai\n");

  // A wrong item in "'" joins its subject to the form.
  test().mostrarPregunta(square(0));
  square(0)->imagen->setPicture(test().falloSpr);
  test().mostrarPregunta(square(0));
  EXPECT_EQ(test().respuestasCorrectas->text(), "J'ai été\n");
  EXPECT_EQ(ReviewLine("j'", "ai été"), "J'ai été");
}

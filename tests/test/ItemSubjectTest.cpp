// The subject label of a test item: the passé composé's first person reads "Je" for every verb
// of the bank, so the label never gives the auxiliary away; the item is still marked, and its
// accepted forms reviewed, by the line's real subject ("J'ai parlé", "Je suis allée").

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/Text.h"
#include "platform/TextCase.h"
#include "test/ItemSubject.h"

namespace {

// The first person singular of the passé composé of every verb, in bank order.
std::vector<PreguntaExamen> firstPersonPasseCompose(const FichaFichaSciptableObject& bank) {
  std::vector<PreguntaExamen> out;
  for (const Verbo& v : bank.verbos)
    for (const Conjugacion& c : v.tenses())
      if (c.forma == FormaVerbal::PASSÉ_COMPOSÉ && !c.tiempos.empty() &&
          !IsPlaceholderLine(c.tiempos[0]))
        out.push_back({c.forma, v.verbo, c.tiempos[0]});
  return out;
}

// Four ways a learner types the answer: the form alone, the review's own line ("J'ai parlé"),
// the last form after the subject in lower case with "’" and a trailing no-break space, and
// the form in capitals after spaces.
std::string typedAnswer(const PreguntaExamen& q, int style) {
  const LineParts parts = SplitConjugationLine(q.info);
  const std::vector<std::string> forms = VerbForms(parts.verbo);
  switch (style) {
    case 0:
      return forms.front();
    case 1:
      return ReviewLine(parts.sujeto, forms.front());
    case 2: {
      std::string subject = parts.sujeto == "j'" ? "j\u2019" : parts.sujeto + " ";
      return subject + forms.back() + "\u00A0";
    }
    default:
      return "  " + toUpperCase(forms.front());
  }
}

}  // namespace

TEST(ItemSubject, OnlyThePasseComposeFirstPersonSingularChangesItsLabel) {
  struct Case {
    PreguntaExamen item;
    std::string label;
  } cases[] = {
      {{FormaVerbal::PASSÉ_COMPOSÉ, "parler", "[j'] [ai parlé]"}, "Je"},
      {{FormaVerbal::PASSÉ_COMPOSÉ, "aller", "[je] [suis allé/suis allée]"}, "Je"},
      {{FormaVerbal::PASSÉ_COMPOSÉ, "parler", "[tu] [as parlé]"}, "Tu"},
      {{FormaVerbal::PLUS_QUE_PARFAIT, "parler", "[j'] [avais parlé]"}, "J'"},
      {{FormaVerbal::IMPARFAIT, "être", "[j'] [étais]"}, "J'"},
      {{FormaVerbal::SUBJONCTIF_PRÉSENT, "avoir", "[que j'] [aie]"}, "Que j'"},
      {{FormaVerbal::PRÉSENT, "aimer", "[j'] [aime]"}, "J'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemSubject(c.item), c.label) << c.item.info;
}

TEST_F(TestScreen, EveryVerbsPasseComposeFirstPersonReadsJeAndIsMarkedByItsRealSubject) {
  const std::vector<PreguntaExamen> all = firstPersonPasseCompose(app.context.bank);
  ASSERT_GE(all.size(), 40u);
  bool elided = false, plain = false;
  for (std::size_t start = 0; start < all.size(); start += 20) {
    std::vector<PreguntaExamen> list;
    for (std::size_t i = 0; i < 20; ++i) list.push_back(all[(start + i) % all.size()]);
    GameState::Instance().PreguntasExamen = list;
    GameState::Instance().TiempoSeleccionado = 600;
    app.open("TestScene");
    std::vector<std::string> typed;
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(list[i].info);
      EXPECT_EQ(test().pronombreTxt->text(), "Je");
      typed.push_back(typedAnswer(list[i], i % 4));
      test().campoInput->setText(typed.back());
      if (i < 19) test().nextPregunta();
      elided = elided || list[i].info.rfind("[j'] ", 0) == 0;
      plain = plain || list[i].info.rfind("[je] ", 0) == 0;
    }
    handIn();
    EXPECT_EQ(test().calificacion1->children().front()->findInTree<Text>()->text(), "20/20");
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(list[i].info);
      test().mostrarPregunta(square(i));
      EXPECT_EQ(test().putoTextoVospen->text(), "Je");
      EXPECT_EQ(test().btnImageRespuesta->children().front()->findInTree<Text>()->text(), typed[i]);
      const LineParts parts = SplitConjugationLine(list[i].info);
      const std::vector<std::string> forms = VerbForms(parts.verbo);
      if (forms.size() > 1) {
        EXPECT_EQ(
            test().respuestasCorrectas->text(),
            ReviewLine(parts.sujeto, forms[0]) + "\n" + ReviewLine(parts.sujeto, forms[1]) + "\n");
      }
    }
  }
  // Both auxiliaries were asked: the label hid which one each verb takes.
  EXPECT_TRUE(elided);
  EXPECT_TRUE(plain);
}

TEST_F(TestScreen, TheLabelJeDoesNotMakeAnUnelidedAnswerRight) {
  std::vector<PreguntaExamen> list = firstPersonPasseCompose(app.context.bank);
  list.resize(20);
  ASSERT_EQ(list[0].info, "[j'] [ai été]");
  GameState::Instance().PreguntasExamen = list;
  GameState::Instance().TiempoSeleccionado = 600;
  app.open("TestScene");
  test().campoInput->setText("je ai été");
  handIn();
  EXPECT_EQ(square(0)->imagen->picture(), test().falloSpr);
  test().mostrarPregunta(square(0));
  EXPECT_EQ(test().putoTextoVospen->text(), "Je");
  EXPECT_EQ(test().respuestasCorrectas->text(), "J'ai été\n");
}

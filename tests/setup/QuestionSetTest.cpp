// Question-set generation on the real picker layout and bank: what the list holds and in which
// order, the length check against NumVerbos, the matching keys, rows shown or hidden or broken,
// and where a long enough list leads in each flow.

#include <gtest/gtest.h>

#include "SetupRoute.h"
#include "model/ConjugationLine.h"
#include "setup/QuestionSetGenerator.h"
#include "setup/SelectorVerbosScript.h"
#include "support/TestApp.h"

namespace {

// The tense toggles in the layout's order, after the all-tenses indicator.
enum TenseRow { kPresent = 1, kImperatif, kPasseCompose, kImparfait, kPlusQueParfait };

constexpr int kStay = 1'000'000;

struct Generation : ::testing::Test {
  Generation() {
    GameState::Instance().TypeExamen = false;
    // More than any choice gives, so that confirming stays on the picker unless a case says.
    GameState::Instance().NumVerbos = kStay;
    app.open("SelectorVerbosScene");
  }
  SelectorVerbosScript& picker() { return app.controller<SelectorVerbosScript>(); }
  const FichaFichaSciptableObject& bank() { return app.context.bank; }

  void untickAll() {
    for (auto* g : {&picker().verbosAuxiliares, &picker().verbosEr, &picker().verbosResto})
      for (Toggle* t : *g) t->setOn(false);
    for (Toggle* t : picker().tiemposVerbales) t->setOn(false);
  }
  void tickAll() {
    for (auto* g : {&picker().verbosAuxiliares, &picker().verbosEr, &picker().verbosResto})
      for (Toggle* t : *g) t->setOn(true);
    for (Toggle* t : picker().tiemposVerbales) t->setOn(true);
  }
  Object* row(const std::string& name) {
    for (Object* r : picker().verbos)
      if (Text* label = r ? r->findInTree<Text>() : nullptr; label && label->text() == name)
        return r;
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  }
  void tickVerb(const std::string& name) { row(name)->get<Toggle>()->setOn(true); }
  Text* tenseLabel(int i) { return picker().tiemposVerbales[i]->object().findInTree<Text>(); }
  const Verbo& verb(const std::string& name) {
    for (const Verbo& v : bank().verbos)
      if (v.verbo == name) return v;
    throw std::runtime_error("no verb " + name);
  }
  const std::vector<std::string>& lines(const std::string& name, FormaVerbal forma) {
    for (const Conjugacion& c : verb(name).tenses())
      if (c.forma == forma) return c.tiempos;
    throw std::runtime_error("no tense");
  }
  // The questions of one verb's tense as the bank holds them: its marked lines in person order.
  std::vector<PreguntaExamen> questions(const std::string& name, FormaVerbal forma) {
    std::vector<PreguntaExamen> out;
    for (const std::string& l : lines(name, forma))
      if (!IsPlaceholderLine(l)) out.push_back({forma, name, l});
    return out;
  }
  const std::vector<PreguntaExamen>& list() { return *GameState::Instance().PreguntasExamen; }
  std::string confirm() {
    return routeOf(app, [&] { picker().createExamen(); });
  }
  TestApp app;
};

std::vector<PreguntaExamen> operator+(std::vector<PreguntaExamen> a,
                                      const std::vector<PreguntaExamen>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(Generation, OneVerbTwoTensesGivesItsMarkedLinesInToggleThenPersonOrder) {
  untickAll();
  tickVerb("être");
  picker().tiemposVerbales[kImperatif]->setOn(true);
  picker().tiemposVerbales[kPresent]->setOn(true);
  confirm();
  // Six present lines, then the imperative's three marked lines among its placeholders.
  std::vector<PreguntaExamen> expected = {
      {FormaVerbal::PRÉSENT, "être", "[je] [suis]"},
      {FormaVerbal::PRÉSENT, "être", "[tu] [es]"},
      {FormaVerbal::PRÉSENT, "être", "[il/elle/on] [est]"},
      {FormaVerbal::PRÉSENT, "être", "[nous] [sommes]"},
      {FormaVerbal::PRÉSENT, "être", "[vous] [êtes]"},
      {FormaVerbal::PRÉSENT, "être", "[ils/elles] [sont]"},
      {FormaVerbal::IMPÉRATIF, "être", "[(tu)] [sois]"},
      {FormaVerbal::IMPÉRATIF, "être", "[(nous)] [soyons]"},
      {FormaVerbal::IMPÉRATIF, "être", "[(vous)] [soyez]"},
  };
  EXPECT_EQ(list(), expected);
}

TEST_F(Generation, EverythingTickedGivesEveryMarkedLineInRowThenToggleOrder) {
  tickAll();
  confirm();
  std::vector<PreguntaExamen> expected;
  const FormaVerbal order[] = {FormaVerbal::PRÉSENT,          FormaVerbal::IMPÉRATIF,
                               FormaVerbal::PASSÉ_COMPOSÉ,    FormaVerbal::IMPARFAIT,
                               FormaVerbal::PLUS_QUE_PARFAIT, FormaVerbal::FUTUR_SIMPLE,
                               FormaVerbal::CONDITIONNEL,     FormaVerbal::SUBJONCTIF_PRÉSENT};
  for (Object* r : picker().verbos)
    for (FormaVerbal f : order) expected = expected + questions(r->findInTree<Text>()->text(), f);
  EXPECT_EQ(list().size(), expected.size());
  EXPECT_EQ(list(), expected);
  // Every verb with six lines in seven tenses and three in the imperative, but pouvoir, whose
  // imperative holds placeholders only.
  EXPECT_EQ(list().size(), bank().verbos.size() * (7 * 6 + 3) - 3);
  // Rows come grouped: the auxiliaries first.
  EXPECT_EQ(list().front().verbo, "être");
  EXPECT_EQ(list().back().verbo, picker().verbosResto.back()->object().findInTree<Text>()->text());
}

TEST_F(Generation, TensesFollowTheToggleListNotTheVerbsStoredOrder) {
  untickAll();
  tickVerb("avoir");
  // A layout that lists the imparfait before the present.
  std::swap(picker().tiemposVerbales[kPresent], picker().tiemposVerbales[kImparfait]);
  picker().tiemposVerbales[kPresent]->setOn(true);
  picker().tiemposVerbales[kImparfait]->setOn(true);
  confirm();
  EXPECT_EQ(list(),
            questions("avoir", FormaVerbal::IMPARFAIT) + questions("avoir", FormaVerbal::PRÉSENT));
}

TEST_F(Generation, ExactlyNumVerbosOpensTheNextScreenAndOneFewerShowsTheWarning) {
  untickAll();
  tickVerb("être");
  picker().tiemposVerbales[kPresent]->setOn(true);
  picker().tiemposVerbales[kImperatif]->setOn(true);  // nine questions
  GameState::Instance().NumVerbos = 10;
  EXPECT_EQ(confirm(), "");
  EXPECT_EQ(list().size(), 9u);
  EXPECT_TRUE(picker().aviso->shownInHierarchy());
  EXPECT_EQ(picker().avisoCuenta->text(),
            "Il en faut au moins 10\u00A0; ton choix n’en donne que 9.");
  // The learner may change the ticks with the panel shown and confirm again.
  GameState::Instance().NumVerbos = 9;
  EXPECT_EQ(confirm(), "EtapePlatScene");
  EXPECT_EQ(list().size(), 9u);
}

TEST_F(Generation, NothingTickedGivesAnEmptyListAndTheWarning) {
  untickAll();
  GameState::Instance().PreguntasExamen = std::vector<PreguntaExamen>{{}, {}};
  for (int needed : {1, 20}) {
    GameState::Instance().NumVerbos = needed;
    EXPECT_EQ(confirm(), "");
    ASSERT_TRUE(GameState::Instance().PreguntasExamen.has_value());
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(picker().aviso->activeSelf());
    EXPECT_EQ(picker().avisoCuenta->text(), "Il en faut au moins " + std::to_string(needed) +
                                                "\u00A0; ton choix n’en donne aucune.");
  }
  // Verbs without tenses, or tenses without verbs, give nothing either.
  tickVerb("aller");
  EXPECT_EQ(confirm(), "");
  EXPECT_TRUE(list().empty());
}

TEST_F(Generation, TheTestFlowOpensTheDurationPickerWhateverTheStageStyle) {
  tickAll();
  GameState::Instance().TypeExamen = true;
  GameState::Instance().NumVerbos = 20;
  for (int style : {0, 1, 5}) {
    GameState::Instance().TypeEntrenamiento = style;
    app.open("SelectorVerbosScene");
    EXPECT_EQ(confirm(), "SelectorTiempoTestScene");
  }
}

TEST_F(Generation, TrainingOpensTheFlatStageForStyleZeroAndTheMountainOtherwise) {
  struct Case {
    int style;
    const char* screen;
  } cases[] = {{0, "EtapePlatScene"}, {1, "EtapeMontagneScene"}, {2, "EtapeMontagneScene"}};
  for (const Case& c : cases) {
    GameState::Instance().TypeEntrenamiento = c.style;
    GameState::Instance().NumVerbos = 10;
    app.open("SelectorVerbosScene");  // the layout ticks every tense and the auxiliaries
    EXPECT_EQ(confirm(), c.screen) << c.style;
    EXPECT_EQ(list().size(), 90u);
  }
}

TEST_F(Generation, HiddenRowsCountAsMuchAsShownOnes) {
  // The list opens folded, every row hidden.
  ASSERT_FALSE(picker().unfolded());
  untickAll();
  tickVerb("parler");
  picker().tiemposVerbales[kPresent]->setOn(true);
  confirm();
  EXPECT_EQ(list(), questions("parler", FormaVerbal::PRÉSENT));
  picker().toogleVerbos();
  picker().toogleVerbos();  // unfolded and folded again
  confirm();
  EXPECT_EQ(list(), questions("parler", FormaVerbal::PRÉSENT));
}

TEST_F(Generation, LabelsMatchInAnyLetterCaseAndTensesWithHyphenSpaceOrUnderscore) {
  untickAll();
  row("être")->findInTree<Text>()->setText("ÊTRE");
  tickVerb("ÊTRE");
  struct Case {
    const char* label;
    bool matches;
  } cases[] = {{"Passé composé", true},   {"PASSÉ COMPOSÉ", true},   {"passé_composé", true},
               {"Passé-Composé", true},   {" Passé composé", false}, {"Passé composé ", false},
               {"Passé  composé", false}, {"Passe compose", false}};
  picker().tiemposVerbales[kPasseCompose]->setOn(true);
  for (const Case& c : cases) {
    tenseLabel(kPasseCompose)->setText(c.label);
    confirm();
    if (c.matches) {
      EXPECT_EQ(list(), questions("être", FormaVerbal::PASSÉ_COMPOSÉ)) << c.label;
    } else {
      EXPECT_TRUE(list().empty()) << c.label;
    }
  }
  // The record keeps the bank's name, not the row's label.
  tenseLabel(kPasseCompose)->setText("Passé composé");
  confirm();
  ASSERT_FALSE(list().empty());
  EXPECT_EQ(list()[0].verbo, "être");
  // "Plus-que-parfait" meets PLUS_QUE_PARFAIT.
  picker().tiemposVerbales[kPasseCompose]->setOn(false);
  picker().tiemposVerbales[kPlusQueParfait]->setOn(true);
  confirm();
  EXPECT_EQ(list(), questions("être", FormaVerbal::PLUS_QUE_PARFAIT));
}

TEST_F(Generation, RowsWithoutAToggleOrALabelAndUnknownNamesGiveNothing) {
  untickAll();
  picker().tiemposVerbales[kPresent]->setOn(true);
  Object& canvas = *app.find("Canvas");
  // A bare row, a row whose toggle has no label, and a row naming no bank verb.
  Object& bare = canvas.addChild(std::make_unique<Object>("Bare"));
  Object& unlabelled = canvas.addChild(std::make_unique<Object>("Unlabelled"));
  unlabelled.add(std::make_unique<Toggle>()).setOn(true);
  Object& unknown = canvas.addChild(std::make_unique<Object>("Unknown"));
  unknown.add(std::make_unique<Toggle>()).setOn(true);
  unknown.add(std::make_unique<Text>()).setText("parlerr");
  picker().verbos.insert(picker().verbos.begin(), {&bare, &unlabelled, nullptr, &unknown});
  tickVerb("aimer");
  confirm();
  EXPECT_EQ(list(), questions("aimer", FormaVerbal::PRÉSENT));
  // The all-tenses indicator, ticked, names no tense; an unlabelled tense toggle is skipped.
  picker().tiemposVerbales[0]->setOn(true);
  Object& noLabel = canvas.addChild(std::make_unique<Object>("NoLabel"));
  noLabel.add(std::make_unique<Toggle>()).setOn(true);
  picker().tiemposVerbales.push_back(noLabel.get<Toggle>());
  confirm();
  EXPECT_EQ(list(), questions("aimer", FormaVerbal::PRÉSENT));
}

TEST_F(Generation, AVerbTickedInTwoRowsCountsTwice) {
  untickAll();
  picker().tiemposVerbales[kPresent]->setOn(true);
  tickVerb("voir");
  picker().verbos.push_back(row("voir"));
  confirm();
  EXPECT_EQ(list(),
            questions("voir", FormaVerbal::PRÉSENT) + questions("voir", FormaVerbal::PRÉSENT));
}

TEST_F(Generation, TwoConfirmationsGiveTheSameListAndTheSecondReplacesTheFirst) {
  tickAll();
  confirm();
  std::vector<PreguntaExamen> first = list();
  confirm();
  EXPECT_EQ(list(), first);
  EXPECT_EQ(list().size(), bank().verbos.size() * (7 * 6 + 3) - 3);
}

TEST(TenseToggleKey, ReadsHyphensAndSpacesAsUnderscores) {
  EXPECT_EQ(tenseToggleKey("Plus-que-parfait"), "plus_que_parfait");
  EXPECT_EQ(tenseToggleKey("Passé composé"), "passé_composé");
  EXPECT_EQ(tenseToggleKey("SUBJONCTIF PRÉSENT"), "subjonctif_présent");
  EXPECT_EQ(verbKey("ÊTRE"), "être");
}

// Question-set generation on the real picker layout and bank: what the list holds and in which
// order, the length check against questionCount, the matching keys, rows shown or hidden or broken,
// and where a long enough list leads in each flow.

#include <gtest/gtest.h>

#include "SetupRoute.h"
#include "model/ConjugationLine.h"
#include "setup/QuestionSetGenerator.h"
#include "setup/VerbTensePicker.h"
#include "support/TestApp.h"

namespace {

// The tense toggles in the layout's order, after the all-tenses indicator.
enum TenseRow { kPresent = 1, kImperatif, kPasseCompose, kImparfait, kPlusQueParfait };

constexpr int kStay = 1'000'000;

struct Generation : ::testing::Test {
  Generation() {
    app.state.forTimedTest = false;
    // More than any choice gives, so that confirming stays on the picker unless a case says.
    app.state.questionCount = kStay;
    app.open("VerbTensePicker");
  }
  VerbTensePicker& picker() { return app.controller<VerbTensePicker>(); }
  const VerbBank& bank() { return app.context.bank; }

  void untickAll() {
    for (auto* g :
         {&picker().auxiliaryVerbToggles, &picker().erVerbToggles, &picker().otherVerbToggles})
      for (Toggle* t : *g) t->setOn(false);
    for (Toggle* t : picker().tenseToggles) t->setOn(false);
  }
  void tickAll() {
    for (auto* g :
         {&picker().auxiliaryVerbToggles, &picker().erVerbToggles, &picker().otherVerbToggles})
      for (Toggle* t : *g) t->setOn(true);
    for (Toggle* t : picker().tenseToggles) t->setOn(true);
  }
  Object* row(const std::string& name) {
    for (Object* r : picker().verbRows)
      if (Text* label = r ? r->findInTree<Text>() : nullptr; label && label->text() == name)
        return r;
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  }
  void tickVerb(const std::string& name) { row(name)->get<Toggle>()->setOn(true); }
  Text* tenseLabel(int i) { return picker().tenseToggles[i]->object().findInTree<Text>(); }
  const Verb& verb(const std::string& name) {
    for (const Verb& v : bank().verbs)
      if (v.name == name) return v;
    throw std::runtime_error("no verb " + name);
  }
  const std::vector<std::string>& lines(const std::string& name, Tense tense) {
    for (const TenseTable& c : verb(name).tenses())
      if (c.tense == tense) return c.lines;
    throw std::runtime_error("no tense");
  }
  // The questions of one verb's tense as the bank holds them: its marked lines in person order.
  std::vector<Question> questions(const std::string& name, Tense tense) {
    std::vector<Question> out;
    for (const std::string& l : lines(name, tense))
      if (!IsPlaceholderLine(l)) out.push_back({tense, name, l});
    return out;
  }
  const std::vector<Question>& list() { return *app.state.questionPool; }
  std::string confirm() {
    return routeOf(app, [&] { picker().confirmChoice(); });
  }
  TestApp app;
};

std::vector<Question> operator+(std::vector<Question> a, const std::vector<Question>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(Generation, OneVerbTwoTensesGivesItsMarkedLinesInToggleThenPersonOrder) {
  untickAll();
  tickVerb("être");
  picker().tenseToggles[kImperatif]->setOn(true);
  picker().tenseToggles[kPresent]->setOn(true);
  confirm();
  // Six present lines, then the imperative's three marked lines among its placeholders.
  std::vector<Question> expected = {
      {Tense::PRÉSENT, "être", "[je] [suis]"},
      {Tense::PRÉSENT, "être", "[tu] [es]"},
      {Tense::PRÉSENT, "être", "[il/elle/on] [est]"},
      {Tense::PRÉSENT, "être", "[nous] [sommes]"},
      {Tense::PRÉSENT, "être", "[vous] [êtes]"},
      {Tense::PRÉSENT, "être", "[ils/elles] [sont]"},
      {Tense::IMPÉRATIF, "être", "[(tu)] [sois]"},
      {Tense::IMPÉRATIF, "être", "[(nous)] [soyons]"},
      {Tense::IMPÉRATIF, "être", "[(vous)] [soyez]"},
  };
  EXPECT_EQ(list(), expected);
}

TEST_F(Generation, EverythingTickedGivesEveryMarkedLineInRowThenToggleOrder) {
  tickAll();
  confirm();
  std::vector<Question> expected;
  const Tense order[] = {Tense::PRÉSENT,      Tense::IMPÉRATIF,         Tense::PASSÉ_COMPOSÉ,
                         Tense::IMPARFAIT,    Tense::PLUS_QUE_PARFAIT,  Tense::FUTUR_SIMPLE,
                         Tense::CONDITIONNEL, Tense::SUBJONCTIF_PRÉSENT};
  for (Object* r : picker().verbRows)
    for (Tense f : order) expected = expected + questions(r->findInTree<Text>()->text(), f);
  EXPECT_EQ(list().size(), expected.size());
  EXPECT_EQ(list(), expected);
  // Every verb with six lines in seven tenses and three in the imperative, but pouvoir, whose
  // imperative holds placeholders only.
  EXPECT_EQ(list().size(), bank().verbs.size() * (7 * 6 + 3) - 3);
  // Rows come grouped: the auxiliaries first.
  EXPECT_EQ(list().front().verb, "être");
  EXPECT_EQ(list().back().verb,
            picker().otherVerbToggles.back()->object().findInTree<Text>()->text());
}

TEST_F(Generation, TensesFollowTheToggleListNotTheVerbsStoredOrder) {
  untickAll();
  tickVerb("avoir");
  // A layout that lists the imparfait before the present.
  std::swap(picker().tenseToggles[kPresent], picker().tenseToggles[kImparfait]);
  picker().tenseToggles[kPresent]->setOn(true);
  picker().tenseToggles[kImparfait]->setOn(true);
  confirm();
  EXPECT_EQ(list(), questions("avoir", Tense::IMPARFAIT) + questions("avoir", Tense::PRÉSENT));
}

TEST_F(Generation, ExactlyTheQuestionCountOpensTheNextScreenAndOneFewerShowsTheWarning) {
  untickAll();
  tickVerb("être");
  picker().tenseToggles[kPresent]->setOn(true);
  picker().tenseToggles[kImperatif]->setOn(true);  // nine questions
  app.state.questionCount = 10;
  EXPECT_EQ(confirm(), "");
  EXPECT_EQ(list().size(), 9u);
  EXPECT_TRUE(picker().shortfallPanel->shownInHierarchy());
  EXPECT_EQ(picker().shortfallLabel->text(),
            "Il en faut au moins 10\u00A0; ton choix n’en donne que 9.");
  // The learner may change the ticks with the panel shown and confirm again.
  app.state.questionCount = 9;
  EXPECT_EQ(confirm(), "FlatStage");
  EXPECT_EQ(list().size(), 9u);
}

TEST_F(Generation, NothingTickedGivesAnEmptyListAndTheWarning) {
  untickAll();
  app.state.questionPool = std::vector<Question>{{}, {}};
  for (int needed : {1, 20}) {
    app.state.questionCount = needed;
    EXPECT_EQ(confirm(), "");
    ASSERT_TRUE(app.state.questionPool.has_value());
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(picker().shortfallPanel->activeSelf());
    EXPECT_EQ(picker().shortfallLabel->text(), "Il en faut au moins " + std::to_string(needed) +
                                                   "\u00A0; ton choix n’en donne aucune.");
  }
  // Verbs without tenses, or tenses without verbs, give nothing either.
  tickVerb("aller");
  EXPECT_EQ(confirm(), "");
  EXPECT_TRUE(list().empty());
}

TEST_F(Generation, TheTestFlowOpensTheDurationPickerWhateverTheStageStyle) {
  tickAll();
  app.state.forTimedTest = true;
  app.state.questionCount = 20;
  for (StageStyle style : {StageStyle::Flat, StageStyle::Mountain}) {
    app.state.stageStyle = style;
    app.open("VerbTensePicker");
    EXPECT_EQ(confirm(), "TestDuration");
  }
}

TEST_F(Generation, TrainingOpensTheStageOfTheChosenStyle) {
  struct Case {
    StageStyle style;
    const char* screen;
  } cases[] = {{StageStyle::Flat, "FlatStage"}, {StageStyle::Mountain, "MountainStage"}};
  for (const Case& c : cases) {
    app.state.stageStyle = c.style;
    app.state.questionCount = 10;
    app.open("VerbTensePicker");  // the layout ticks every tense and the auxiliaries
    EXPECT_EQ(confirm(), c.screen) << c.screen;
    EXPECT_EQ(list().size(), 90u);
  }
}

TEST_F(Generation, HiddenRowsCountAsMuchAsShownOnes) {
  // The list opens folded, every row hidden.
  ASSERT_FALSE(picker().unfolded());
  untickAll();
  tickVerb("parler");
  picker().tenseToggles[kPresent]->setOn(true);
  confirm();
  EXPECT_EQ(list(), questions("parler", Tense::PRÉSENT));
  picker().toggleVerbList();
  picker().toggleVerbList();  // unfolded and folded again
  confirm();
  EXPECT_EQ(list(), questions("parler", Tense::PRÉSENT));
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
  picker().tenseToggles[kPasseCompose]->setOn(true);
  for (const Case& c : cases) {
    tenseLabel(kPasseCompose)->setText(c.label);
    confirm();
    if (c.matches) {
      EXPECT_EQ(list(), questions("être", Tense::PASSÉ_COMPOSÉ)) << c.label;
    } else {
      EXPECT_TRUE(list().empty()) << c.label;
    }
  }
  // The record keeps the bank's name, not the row's label.
  tenseLabel(kPasseCompose)->setText("Passé composé");
  confirm();
  ASSERT_FALSE(list().empty());
  EXPECT_EQ(list()[0].verb, "être");
  // "Plus-que-parfait" meets PLUS_QUE_PARFAIT.
  picker().tenseToggles[kPasseCompose]->setOn(false);
  picker().tenseToggles[kPlusQueParfait]->setOn(true);
  confirm();
  EXPECT_EQ(list(), questions("être", Tense::PLUS_QUE_PARFAIT));
}

TEST_F(Generation, RowsWithoutAToggleOrALabelAndUnknownNamesGiveNothing) {
  untickAll();
  picker().tenseToggles[kPresent]->setOn(true);
  Object& canvas = *app.find("Canvas");
  // A bare row, a row whose toggle has no label, and a row naming no bank verb.
  Object& bare = canvas.addChild(std::make_unique<Object>("Bare"));
  Object& unlabelled = canvas.addChild(std::make_unique<Object>("Unlabelled"));
  unlabelled.add(std::make_unique<Toggle>()).setOn(true);
  Object& unknown = canvas.addChild(std::make_unique<Object>("Unknown"));
  unknown.add(std::make_unique<Toggle>()).setOn(true);
  unknown.add(std::make_unique<Text>()).setText("parlerr");
  picker().verbRows.insert(picker().verbRows.begin(), {&bare, &unlabelled, nullptr, &unknown});
  tickVerb("aimer");
  confirm();
  EXPECT_EQ(list(), questions("aimer", Tense::PRÉSENT));
  // The all-tenses indicator, ticked, names no tense; an unlabelled tense toggle is skipped.
  picker().tenseToggles[0]->setOn(true);
  Object& noLabel = canvas.addChild(std::make_unique<Object>("NoLabel"));
  noLabel.add(std::make_unique<Toggle>()).setOn(true);
  picker().tenseToggles.push_back(noLabel.get<Toggle>());
  confirm();
  EXPECT_EQ(list(), questions("aimer", Tense::PRÉSENT));
}

TEST_F(Generation, AVerbTickedInTwoRowsCountsTwice) {
  untickAll();
  picker().tenseToggles[kPresent]->setOn(true);
  tickVerb("voir");
  picker().verbRows.push_back(row("voir"));
  confirm();
  EXPECT_EQ(list(), questions("voir", Tense::PRÉSENT) + questions("voir", Tense::PRÉSENT));
}

TEST_F(Generation, TwoConfirmationsGiveTheSameListAndTheSecondReplacesTheFirst) {
  tickAll();
  confirm();
  std::vector<Question> first = list();
  confirm();
  EXPECT_EQ(list(), first);
  EXPECT_EQ(list().size(), bank().verbs.size() * (7 * 6 + 3) - 3);
}

TEST(TenseToggleKey, ReadsHyphensAndSpacesAsUnderscores) {
  EXPECT_EQ(tenseToggleKey("Plus-que-parfait"), "plus_que_parfait");
  EXPECT_EQ(tenseToggleKey("Passé composé"), "passé_composé");
  EXPECT_EQ(tenseToggleKey("SUBJONCTIF PRÉSENT"), "subjonctif_présent");
  EXPECT_EQ(verbKey("ÊTRE"), "être");
}

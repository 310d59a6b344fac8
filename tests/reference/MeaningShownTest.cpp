// The verbs' Spanish side in the reference, on the real layouts and the bundled bank: the
// meaning under every name of the list, the flag on a false friend, the meaning in the viewer's
// title strip with the note under it, and the list's search finding a verb by its meaning.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/GameState.h"
#include "platform/FrenchTypography.h"
#include "platform/Text.h"
#include "reference/BotonSelectorVerboConsultaScript.h"
#include "reference/CeldaConsultaVerboScript.h"
#include "reference/VerboSelectConsultaScript.h"
#include "reference/VisorVerboConsultaScript.h"
#include "support/TestApp.h"

TEST(ReferenceMeaning, EveryButtonShowsItsMeaningAndOnlyFalseFriendsAreFlagged) {
  TestApp app;
  GameState::Instance().ActiveUserVerb = 1;  // verbs in -er
  app.open("VerbSelectorConsultaScene");
  auto& list = app.controller<VerboSelectConsultaScript>();
  std::map<std::string, std::pair<std::string, bool>> seen;
  for (auto& child : list.parentPrefab->children()) {
    auto* button = child->get<BotonSelectorVerboConsultaScript>();
    EXPECT_FALSE(button->glosaTxt->text().empty()) << button->verbTxt->text();
    seen[button->verbTxt->text()] = {button->glosaTxt->text(), button->falsoAmigo->activeSelf()};
  }
  EXPECT_EQ(seen["parler"], (std::pair<std::string, bool>{"hablar", false}));
  EXPECT_EQ(seen["rester"], (std::pair<std::string, bool>{"quedarse", true}));
  EXPECT_EQ(seen["demander"].second, true);
}

TEST(ReferenceMeaning, TheSearchFindsAVerbByTheStartOfAWordOfItsMeaning) {
  TestApp app;
  GameState::Instance().ActiveUserVerb = 1;
  app.open("VerbSelectorConsultaScene");
  auto& list = app.controller<VerboSelectConsultaScript>();
  ASSERT_TRUE(app.tap(&list.buscador->object()));
  ASSERT_TRUE(app.runtime.typeText("hablar"));
  std::vector<std::string> shown;
  for (auto& child : list.parentPrefab->children())
    if (child->activeSelf())
      shown.push_back(child->get<BotonSelectorVerboConsultaScript>()->verbTxt->text());
  EXPECT_EQ(shown, std::vector<std::string>{"parler"});
}

TEST(ReferenceMeaning, TheViewerShowsTheMeaningAndAFalseFriendsNote) {
  struct Case {
    std::string verb, gloss, note;
  } cases[] = {{"rester", "quedarse", "rester = quedarse, no restar"},
               {"attendre", "esperar", "attendre = esperar, no atender"},
               {"parler", "hablar", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    TestApp app;
    for (const Verbo& v : app.context.bank.verbos)
      if (v.verbo == c.verb) GameState::Instance().VerbSelected = v;
    GameState::Instance().ActiveUserVerb =
        static_cast<int>(GameState::Instance().VerbSelected.tipo);
    app.open("VisorVerboConsultaScene");
    auto& viewer = app.controller<VisorVerboConsultaScript>();
    EXPECT_EQ(viewer.glosaTxt->text(), c.gloss);
    EXPECT_EQ(viewer.notaFalsoAmigo->shownInHierarchy(), !c.note.empty());
    EXPECT_EQ(viewer.notaTxt->text(), c.note);
  }
}

// Each tense with a note shows it under its rows, where it concerns the verb: the imperative's
// note on the -s of -er verbs stands under aller, not under être.
TEST(ReferenceMeaning, EachTenseWithANoteShowsItUnderItsRows) {
  for (const auto& [verb, notes] : {std::pair<std::string, int>{"aller", 7}, {"être", 6}}) {
    SCOPED_TRACE(verb);
    TestApp app;
    for (const Verbo& v : app.context.bank.verbos)
      if (v.verbo == verb) GameState::Instance().VerbSelected = v;
    app.open("VisorVerboConsultaScene");
    auto& viewer = app.controller<VisorVerboConsultaScript>();
    int noted = 0;
    for (auto& child : viewer.parentPrefab->children()) {
      auto* cell = child->get<CeldaConsultaVerboScript>();
      if (!cell) continue;
      const bool shown = cell->nota->object().activeSelf();
      EXPECT_EQ(shown, !cell->nota->text().empty());
      if (cell->tiempo->text() == "CONDITIONNEL") EXPECT_FALSE(shown);
      if (cell->tiempo->text() == "IMPÉRATIF") EXPECT_EQ(shown, verb == "aller");
      if (cell->tiempo->text() == "SUBJONCTIF PRÉSENT")
        EXPECT_NE(cell->nota->text().find("espérer"), std::string::npos);
      noted += shown ? 1 : 0;
    }
    EXPECT_EQ(noted, notes);
  }
}

// What the Spanish labels show is drawn as Spanish is written, with no space before ";" or "!",
// while the French labels beside them keep French spacing.
TEST(ReferenceMeaning, SpanishTextIsDrawnInSpanishTypography) {
  TestApp app;
  for (const Verbo& v : app.context.bank.verbos)
    if (v.verbo == "regarder") GameState::Instance().VerbSelected = v;
  GameState::Instance().ActiveUserVerb = 1;
  app.open("VisorVerboConsultaScene");
  auto& viewer = app.controller<VisorVerboConsultaScript>();
  ASSERT_EQ(viewer.notaTxt->text(), "regarder = mirar; guardar es garder");
  EXPECT_EQ(ShownText(viewer.notaTxt->object(), *viewer.notaTxt), viewer.notaTxt->text());
  EXPECT_EQ(ShownText(viewer.glosaTxt->object(), *viewer.glosaTxt), "mirar");
  for (auto& child : viewer.parentPrefab->children())
    if (auto* cell = child->get<CeldaConsultaVerboScript>(); cell && !cell->nota->text().empty())
      EXPECT_EQ(ShownText(cell->nota->object(), *cell->nota), cell->nota->text());

  app.open("VerbSelectorConsultaScene");
  auto& list = app.controller<VerboSelectConsultaScript>();
  const Object& flag =
      *list.parentPrefab->children().front()->get<BotonSelectorVerboConsultaScript>()->falsoAmigo;
  const Text* flagLabel = flag.findInTree<Text>();
  ASSERT_TRUE(flagLabel);
  EXPECT_EQ(ShownText(flag, *flagLabel), "¡Ojo!");
}

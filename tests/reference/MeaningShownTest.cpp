// The verbs' Spanish side in the reference, on the real layouts and the bundled bank: the
// meaning under every name of the list, the flag on a false friend, the meaning in the viewer's
// title strip with the note under it, and the list's search finding a verb by its meaning.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/AppState.h"
#include "platform/FrenchTypography.h"
#include "platform/Text.h"
#include "reference/ReferenceVerbList.h"
#include "reference/TenseCell.h"
#include "reference/VerbListButton.h"
#include "reference/VerbViewer.h"
#include "support/TestApp.h"

TEST(ReferenceMeaning, EveryButtonShowsItsMeaningAndOnlyFalseFriendsAreFlagged) {
  TestApp app;
  app.state.referenceGroup = VerbGroup::Er;  // verbs in -er
  app.open("ReferenceVerbList");
  auto& list = app.controller<ReferenceVerbList>();
  std::map<std::string, std::pair<std::string, bool>> seen;
  for (auto& child : list.verbButtonParent->children()) {
    auto* button = child->get<VerbListButton>();
    EXPECT_FALSE(button->meaningLabel->text().empty()) << button->verbLabel->text();
    seen[button->verbLabel->text()] = {button->meaningLabel->text(),
                                       button->falseFriendFlag->activeSelf()};
  }
  EXPECT_EQ(seen["parler"], (std::pair<std::string, bool>{"hablar", false}));
  EXPECT_EQ(seen["rester"], (std::pair<std::string, bool>{"quedarse", true}));
  EXPECT_EQ(seen["demander"].second, true);
}

TEST(ReferenceMeaning, TheSearchFindsAVerbByTheStartOfAWordOfItsMeaning) {
  TestApp app;
  app.state.referenceGroup = VerbGroup::Er;
  app.open("ReferenceVerbList");
  auto& list = app.controller<ReferenceVerbList>();
  ASSERT_TRUE(app.tap(&list.searchField->object()));
  ASSERT_TRUE(app.runtime.typeText("hablar"));
  std::vector<std::string> shown;
  for (auto& child : list.verbButtonParent->children())
    if (child->activeSelf()) shown.push_back(child->get<VerbListButton>()->verbLabel->text());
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
    for (const Verb& v : app.context.bank.verbs)
      if (v.name == c.verb) app.state.viewedVerb = v;
    app.state.referenceGroup = app.state.viewedVerb.group;
    app.open("VerbViewer");
    auto& viewer = app.controller<VerbViewer>();
    EXPECT_EQ(viewer.meaningLabel->text(), c.gloss);
    EXPECT_EQ(viewer.falseFriendPanel->shownInHierarchy(), !c.note.empty());
    EXPECT_EQ(viewer.falseFriendLabel->text(), c.note);
  }
}

// Each tense with a note shows it under its rows, where it concerns the verb: the imperative's
// note on the -s of -er verbs stands under aller, not under être.
TEST(ReferenceMeaning, EachTenseWithANoteShowsItUnderItsRows) {
  for (const auto& [verb, notes] : {std::pair<std::string, int>{"aller", 7}, {"être", 6}}) {
    SCOPED_TRACE(verb);
    TestApp app;
    for (const Verb& v : app.context.bank.verbs)
      if (v.name == verb) app.state.viewedVerb = v;
    app.open("VerbViewer");
    auto& viewer = app.controller<VerbViewer>();
    int noted = 0;
    for (auto& child : viewer.cellParent->children()) {
      auto* cell = child->get<TenseCell>();
      if (!cell) continue;
      const bool shown = cell->noteLabel->object().activeSelf();
      EXPECT_EQ(shown, !cell->noteLabel->text().empty());
      if (cell->titleLabel->text() == "CONDITIONNEL") EXPECT_FALSE(shown);
      if (cell->titleLabel->text() == "IMPÉRATIF") EXPECT_EQ(shown, verb == "aller");
      if (cell->titleLabel->text() == "SUBJONCTIF PRÉSENT")
        EXPECT_NE(cell->noteLabel->text().find("espérer"), std::string::npos);
      noted += shown ? 1 : 0;
    }
    EXPECT_EQ(noted, notes);
  }
}

// What the Spanish labels show is drawn as Spanish is written, with no space before ";" or "!",
// while the French labels beside them keep French spacing.
TEST(ReferenceMeaning, SpanishTextIsDrawnInSpanishTypography) {
  TestApp app;
  for (const Verb& v : app.context.bank.verbs)
    if (v.name == "regarder") app.state.viewedVerb = v;
  app.state.referenceGroup = VerbGroup::Er;
  app.open("VerbViewer");
  auto& viewer = app.controller<VerbViewer>();
  ASSERT_EQ(viewer.falseFriendLabel->text(), "regarder = mirar; guardar es garder");
  EXPECT_EQ(ShownText(viewer.falseFriendLabel->object(), *viewer.falseFriendLabel),
            viewer.falseFriendLabel->text());
  EXPECT_EQ(ShownText(viewer.meaningLabel->object(), *viewer.meaningLabel), "mirar");
  for (auto& child : viewer.cellParent->children())
    if (auto* cell = child->get<TenseCell>(); cell && !cell->noteLabel->text().empty())
      EXPECT_EQ(ShownText(cell->noteLabel->object(), *cell->noteLabel), cell->noteLabel->text());

  app.open("ReferenceVerbList");
  auto& list = app.controller<ReferenceVerbList>();
  const Object& flag =
      *list.verbButtonParent->children().front()->get<VerbListButton>()->falseFriendFlag;
  const Text* flagLabel = flag.findInTree<Text>();
  ASSERT_TRUE(flagLabel);
  EXPECT_EQ(ShownText(flag, *flagLabel), "¡Ojo!");
}

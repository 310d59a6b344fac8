// The conjugation viewer on its real layout, with the bundled bank and a small bank for the
// tense orders, placeholders and broken content that the bundled one lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ConjugationLine.h"
#include "model/VerbBank.h"
#include "model/ViewerLayout.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "reference/ReferenceFixture.h"
#include "reference/TenseCell.h"
#include "reference/VerbViewer.h"
#include "support/TestApp.h"

namespace {

struct Viewer : ReferenceFixture {
  using ReferenceFixture::ReferenceFixture;

  const Verb& verb(const std::string& name) {
    for (const Verb& v : app.context.bank.verbs)
      if (v.name == name) return v;
    throw std::runtime_error("no verb " + name);
  }
  // Opens the viewer as the verb list does, then lets the cells open on the first frame.
  VerbViewer& open(const std::string& name, VerbGroup group) {
    app.state.referenceGroup = group;
    app.state.viewedVerb = verb(name);
    app.log.lines.clear();
    app.open("VerbViewer");
    app.frame();
    return app.controller<VerbViewer>();
  }
  std::vector<TenseCell*> cells() { return rows<VerbViewer, TenseCell>(&VerbViewer::cellParent); }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (auto* c : cells()) out.push_back(c->titleLabel->text());
    return out;
  }
  static Image* strip(TenseCell* cell) { return cell->titleLabel->object().parent()->get<Image>(); }
};

std::vector<std::string> storedTitles(const Verb& v) {
  std::vector<std::string> out;
  for (const TenseTable& c : v.tenses()) out.push_back(TenseTitle(c.tense));
  return out;
}

}  // namespace

TEST(ConjugationViewer, TheCellTemplateHasARowForEveryLinePosition) {
  Viewer viewer;
  viewer.open("être", VerbGroup::Auxiliary);
  auto& screen = viewer.app.controller<VerbViewer>();
  auto* cell = screen.cellTemplate->get<TenseCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->subjectLabels.size(), static_cast<std::size_t>(kViewerRowsPerCell));
  EXPECT_EQ(cell->formLabels.size(), static_cast<std::size_t>(kViewerRowsPerCell));
  // The title strip is the nearest image above the title: not the card around it.
  ASSERT_NE(Viewer::strip(cell), nullptr);
  EXPECT_EQ(cell->titleLabel->object().get<Image>(), nullptr);
  EXPECT_FALSE(screen.cellTemplate->activeSelf());
  EXPECT_NE(screen.cellTemplate->parent(), screen.cellParent);
}

TEST(ConjugationViewer, TheHeaderAndEveryStripTakeTheGroupsLookOnceOpened) {
  Viewer viewer;
  const char* verbs[] = {"être", "parler", "aller"};
  for (int group : {0, 1, 2}) {
    SCOPED_TRACE(group);
    auto& screen = viewer.open(verbs[group], static_cast<VerbGroup>(group));
    EXPECT_EQ(screen.bannerLabel->text(), kTitles[group]);
    EXPECT_EQ(screen.banner->color(), kLight[group]);
    EXPECT_EQ(screen.verbStrip->color(), kDark[group]);
    EXPECT_EQ(screen.verbLabel->text(), verbs[group]);
    EXPECT_EQ(screen.verbPicture->picture(), viewer.verb(verbs[group]).picture);
    ASSERT_EQ(viewer.cells().size(), 8u);
    for (auto* cell : viewer.cells()) EXPECT_EQ(Viewer::strip(cell)->color(), kDark[group]);
  }
}

TEST(ConjugationViewer, RowsShowTheCapitalisedSubjectAndTheWholeVerbPart) {
  Viewer viewer;
  struct Case {
    const char* verb;
    std::size_t cell, row;
    const char* subject;
    const char* form;
  } cases[] = {
      {"être", 0, 1, "Tu", "es"},
      {"être", 0, 2, "Il/elle/on", "est"},
      {"être", 7, 5, "Qu'ils/elles", "soient"},
      {"être", 1, 1, "(tu)", "sois"},
      {"aller", 2, 0, "Je", "suis allé/suis allée"},
      {"aller", 4, 5, "Ils/elles", "étaient allés/étaient allées"},
      {"avoir", 2, 0, "J'", "ai eu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.cell) + "/" + std::to_string(c.row));
    viewer.open(c.verb, VerbGroup::Auxiliary);
    auto cells = viewer.cells();
    ASSERT_GT(cells.size(), c.cell);
    EXPECT_EQ(cells[c.cell]->subjectLabels[c.row]->text(), c.subject);
    EXPECT_EQ(cells[c.cell]->formLabels[c.row]->text(), c.form);
  }
}

TEST(ConjugationViewer, EveryCellOfEveryBundledVerbMatchesItsLines) {
  Viewer viewer;
  for (const Verb& v : viewer.app.context.bank.verbs) {
    SCOPED_TRACE(v.name);
    viewer.open(v.name, v.group);
    auto cells = viewer.cells();
    ASSERT_EQ(cells.size(), v.tenses().size());
    EXPECT_EQ(viewer.titles(), storedTitles(v));
    for (std::size_t t = 0; t < cells.size(); ++t) {
      const auto& lines = v.tenses()[t].lines;
      for (std::size_t h = 0; h < lines.size(); ++h) {
        bool marked = lines[h].size() >= 4;
        LineParts parts = SplitConjugationLine(lines[h]);
        EXPECT_EQ(cells[t]->subjectLabels[h]->text(),
                  marked ? CapitalizeSentences(parts.subject) : "");
        EXPECT_EQ(cells[t]->formLabels[h]->text(), marked ? parts.verbPart : "");
      }
      EXPECT_TRUE(cells[t]->object().shownInHierarchy());
      EXPECT_EQ(cells[t]->object().rect().scale, (Vec3{1, 1, 1}));
    }
  }
}

TEST(ConjugationViewer, ImperativePlaceholdersShowAsEmptyRows) {
  Viewer viewer;
  viewer.open("parler", VerbGroup::Er);
  TenseCell* imperative = viewer.cells()[1];
  ASSERT_EQ(imperative->titleLabel->text(), "IMPÉRATIF");
  for (std::size_t h : {0u, 2u, 5u}) {
    EXPECT_EQ(imperative->subjectLabels[h]->text(), "");
    EXPECT_EQ(imperative->formLabels[h]->text(), "");
  }
  EXPECT_EQ(imperative->subjectLabels[3]->text(), "(nous)");
  EXPECT_EQ(imperative->formLabels[3]->text(), "parlons");
}

TEST(ConjugationViewer, BackOpensTheListOfTheSameGroupAndHomeTheHomeScreen) {
  Viewer viewer;
  viewer.open("aller", VerbGroup::Other);
  ASSERT_TRUE(viewer.app.tap(viewer.app.find("Canvas/Banner/Bar/BackButton")));
  EXPECT_EQ(viewer.app.runtime.screenName(), "ReferenceVerbList");
  EXPECT_EQ(viewer.app.state.referenceGroup, VerbGroup::Other);
  viewer.open("aller", VerbGroup::Other);
  ASSERT_TRUE(viewer.app.tap(viewer.app.find("Canvas/Banner/Bar/HomeButton")));
  EXPECT_EQ(viewer.app.runtime.screenName(), "Home");
}

TEST(ConjugationViewer, ItWritesNothingToTheAppState) {
  Viewer viewer;
  viewer.open("venir", VerbGroup::Other);
  EXPECT_EQ(viewer.app.state.referenceGroup, VerbGroup::Other);
  EXPECT_EQ(viewer.app.state.viewedVerb.name, "venir");
  EXPECT_EQ(viewer.app.state.viewedVerb.sharedTenses, viewer.verb("venir").sharedTenses);
}

TEST(ConjugationViewer, TheColumnScrollsDownToTheLastCell) {
  Viewer viewer;
  viewer.open("être", VerbGroup::Auxiliary);
  Runtime& rt = viewer.app.runtime;
  rt.layout();
  auto& scroll = *viewer.app.find("Canvas/Scroll")->get<ScrollView>();
  ASSERT_GT(scroll.range(), 0.f);
  for (int i = 0; i < 100; ++i) rt.wheel(scroll.object().screenRect().centre(), -1);
  EXPECT_FLOAT_EQ(scroll.offset(), scroll.range());
  rt.layout();
  const Rect& view = scroll.object().screenRect();
  const Rect& last = viewer.cells().back()->object().screenRect();
  EXPECT_GE(last.y, view.y);
  EXPECT_LE(last.y + last.h, view.y + view.h);
}

TEST(ConjugationViewerOfASmallBank, ASingleTenseGivesASingleCell) {
  Viewer viewer(kInterleavedBank);
  viewer.open("zapper", VerbGroup::Er);
  EXPECT_EQ(viewer.titles(), (std::vector<std::string>{"FUTUR SIMPLE"}));
}

TEST(ConjugationViewerOfASmallBank, AllEightTensesShowInStoredOrder) {
  Viewer viewer(kInterleavedBank);
  viewer.open("Bâtir", VerbGroup::Other);
  EXPECT_EQ(
      viewer.titles(),
      (std::vector<std::string>{"SUBJONCTIF PRÉSENT", "IMPÉRATIF", "PRÉSENT", "CONDITIONNEL",
                                "PASSÉ COMPOSÉ", "FUTUR SIMPLE", "PLUS QUE PARFAIT", "IMPARFAIT"}));
  EXPECT_EQ(viewer.app.controller<VerbViewer>().verbLabel->text(), "Bâtir");
}

TEST(ConjugationViewerOfASmallBank, LinesShorterThanFourBytesShowAsEmptyRows) {
  Viewer viewer(kInterleavedBank);
  viewer.open("Bâtir", VerbGroup::Other);
  TenseCell* imperative = viewer.cells()[1];
  const char* subjects[] = {"", "(tu)", "", "(nous)", "", ""};
  const char* forms[] = {"", "bâtis", "", "bâtissons", "", ""};
  for (std::size_t h = 0; h < 6; ++h) {
    EXPECT_EQ(imperative->subjectLabels[h]->text(), subjects[h]) << h;
    EXPECT_EQ(imperative->formLabels[h]->text(), forms[h]) << h;
  }
}

TEST(ConjugationViewerOfASmallBank, ATenseLongerThanTheCellLogsItsExtraLineAndShowsTheRest) {
  Viewer viewer(kInterleavedBank);
  viewer.open("trop", VerbGroup::Er);
  auto cells = viewer.cells();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->subjectLabels[5]->text(), "Ils/elles");
  EXPECT_EQ(cells[0]->formLabels[5]->text(), "tropent");
  std::vector<std::string> errors;
  for (auto& [level, line] : viewer.app.log.lines)
    if (level == "error") errors.push_back(line);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[on] [trope/tropent]"), std::string::npos) << errors[0];
}

// The picker's search field on the real layout and the bundled bank: typing unfolds the list
// and shows only the matching rows, hiding the header of a group with no match; the search
// filters what is shown and nothing else, so ticks, select-all and generation read every row.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/AppState.h"
#include "platform/InputField.h"
#include "platform/ScrollView.h"
#include "setup/VerbTensePicker.h"
#include "support/TestApp.h"

namespace {

struct PickerSearch : ::testing::Test {
  void SetUp() override {
    app.state.forTimedTest = false;
    app.state.questionCount = 5;
    app.open("VerbTensePicker");
  }
  VerbTensePicker& picker() { return app.controller<VerbTensePicker>(); }

  void type(const std::string& text) {
    ASSERT_TRUE(app.tap(&picker().searchField->object()));
    ASSERT_TRUE(app.runtime.typeText(text));
  }
  static std::string label(const Object* row) { return row->findInTree<Text>()->text(); }
  std::vector<std::string> shownRows() {
    std::vector<std::string> out;
    for (Object* row : picker().verbRows)
      if (row->shownInHierarchy()) out.push_back(label(row));
    return out;
  }
  Object* row(const std::string& name) {
    for (Object* r : picker().verbRows)
      if (label(r) == name) return r;
    return nullptr;
  }
  // Whether the header toggle (entry 0) of each group is shown: auxiliaries, -er, others.
  std::vector<bool> headers() {
    std::vector<bool> out;
    for (auto* list :
         {&picker().auxiliaryVerbToggles, &picker().erVerbToggles, &picker().otherVerbToggles})
      out.push_back((*list)[0]->object().activeSelf());
    return out;
  }
  std::set<std::string> askedVerbs() {
    std::set<std::string> out;
    for (const Question& q : *app.state.questionPool) out.insert(q.verb);
    return out;
  }

  TestApp app;
};

}  // namespace

TEST_F(PickerSearch, TypingUnfoldsTheListAndShowsOnlyTheMatchingRows) {
  struct Case {
    std::string typed;
    std::vector<std::string> rows;
    std::vector<bool> headers;
  };
  const std::vector<Case> cases = {
      {"etre", {"être"}, {true, false, false}},
      {"lev", {"lever", "se lever"}, {false, true, false}},
      {"S’EN", {"s'en aller"}, {false, false, true}},
      {"ir ", {}, {true, false, true}},  // every verb in -ir, avoir among them
      {"zzz", {}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app.open("VerbTensePicker");
    ASSERT_FALSE(picker().unfolded());
    type(c.typed);
    EXPECT_TRUE(picker().unfolded());
    if (c.typed == "ir ") {
      for (const std::string& name : shownRows()) EXPECT_TRUE(name.ends_with("ir")) << name;
      EXPECT_GE(shownRows().size(), 20u);
    } else {
      EXPECT_EQ(shownRows(), c.rows);
    }
    EXPECT_EQ(headers(), c.headers);
    EXPECT_EQ(picker().noMatchNotice->activeSelf(), c.typed == "zzz");
    EXPECT_TRUE(picker().clearSearchButton->activeSelf());
  }
}

TEST_F(PickerSearch, ClearingShowsEveryRowAndFoldingHidesThemWhateverTheSearch) {
  type("lev");
  ASSERT_EQ(shownRows().size(), 2u);
  // Folded, no row shows; unfolded again, the search still holds.
  picker().toggleVerbList();
  EXPECT_TRUE(shownRows().empty());
  picker().toggleVerbList();
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"lever", "se lever"}));

  ASSERT_TRUE(app.tap(picker().clearSearchButton));
  EXPECT_EQ(picker().searchField->text(), "");
  EXPECT_EQ(shownRows().size(), picker().verbRows.size());
  EXPECT_EQ(headers(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(picker().clearSearchButton->activeSelf());
  EXPECT_TRUE(picker().unfolded());
}

TEST_F(PickerSearch, TicksSelectAllAndGenerationReadHiddenRowsToo) {
  // The layout ticks the auxiliaries; a search that hides them leaves them ticked and asked.
  type("se lev");
  ASSERT_EQ(shownRows(), std::vector<std::string>{"se lever"});
  ASSERT_FALSE(row("être")->shownInHierarchy());
  ASSERT_TRUE(app.tap(row("se lever")));
  EXPECT_TRUE(row("se lever")->get<Toggle>()->isOn());
  app.frame();
  picker().confirmChoice();
  EXPECT_EQ(askedVerbs(), (std::set<std::string>{"être", "avoir", "se lever"}));

  // The -er header ticks every verb of the group, the hidden ones included.
  app.open("VerbTensePicker");
  type("lev");
  Toggle* erHeader = picker().erVerbToggles[0];
  ASSERT_TRUE(erHeader->object().shownInHierarchy());
  ASSERT_TRUE(app.tap(&erHeader->object()));
  for (std::size_t k = 2; k < picker().erVerbToggles.size(); ++k)
    EXPECT_TRUE(picker().erVerbToggles[k]->isOn()) << label(&picker().erVerbToggles[k]->object());
  app.frame();
  EXPECT_TRUE(picker().erVerbToggles[1]->isOn());
  picker().confirmChoice();
  EXPECT_EQ(askedVerbs().size(), picker().erVerbToggles.size() - 2 + 2);
}

TEST_F(PickerSearch, TheFieldComesToTheTopOfTheScreenWhileTyping) {
  type("e");
  app.runtime.layout();
  const Rect& view = app.find("Canvas/Scroll")->screenRect();
  const Rect& field = picker().searchField->object().screenRect();
  EXPECT_GE(field.y, view.y);
  EXPECT_LT(field.y - view.y, 100.f);
}

// The verb list's search field on the real layout and the bundled bank: typing shows only the
// verbs of the group whose name holds the text, accents and case aside; clearing shows them all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AppState.h"
#include "platform/InputField.h"
#include "platform/ScrollView.h"
#include "reference/ReferenceGroupPicker.h"
#include "reference/ReferenceVerbList.h"
#include "reference/VerbListButton.h"
#include "reference/VerbViewer.h"
#include "support/TestApp.h"

namespace {

struct SearchList {
  TestApp app;

  ReferenceVerbList& open(VerbGroup group) {
    app.state.referenceGroup = group;
    app.open("ReferenceVerbList");
    return list();
  }
  ReferenceVerbList& list() { return app.controller<ReferenceVerbList>(); }

  // Types as the learner does: a tap on the field, then the text.
  void type(const std::string& text) {
    ASSERT_TRUE(app.tap(&list().searchField->object()));
    ASSERT_TRUE(app.runtime.typeText(text));
  }
  void backspace(int times) {
    for (int i = 0; i < times; ++i) app.runtime.key(Key::Backspace);
  }

  // The names of the buttons shown, in list order.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (auto& child : list().verbButtonParent->children())
      if (child->activeSelf()) out.push_back(child->get<VerbListButton>()->verbLabel->text());
    return out;
  }
  std::size_t buttons() { return list().verbButtonParent->children().size(); }
};

}  // namespace

TEST(VerbListSearch, TypingShowsTheMatchingVerbsOfTheGroupInBankOrder) {
  struct Case {
    VerbGroup group;
    std::string typed;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {VerbGroup::Auxiliary, "etre", {"être"}},
      {VerbGroup::Auxiliary, "ÊTRE", {"être"}},
      {VerbGroup::Er, "lev", {"lever", "se lever"}},
      {VerbGroup::Er,
       "se ",
       {"se lever", "se promener", "se coucher", "se réveiller", "se dépêcher", "se tromper"}},
      {VerbGroup::Other, "s’en", {"s'en aller"}},
      {VerbGroup::Other, "naitre", {"connaître", "naître", "reconnaître"}},
      {VerbGroup::Other, "etre", {}},  // être is an auxiliary: another group's verb is never listed
      {VerbGroup::Er, "zz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SearchList s;
    s.open(c.group);
    std::size_t all = s.buttons();
    s.type(c.typed);
    EXPECT_EQ(s.shown(), c.expected);
    // Nothing is built again or lost: hidden buttons stay in the list.
    EXPECT_EQ(s.buttons(), all);
    EXPECT_EQ(s.list().noMatchNotice->activeSelf(), c.expected.empty());
    EXPECT_TRUE(s.list().clearSearchButton->activeSelf());
  }
}

TEST(VerbListSearch, ClearingTheFieldShowsEveryVerbAgain) {
  SearchList s;
  s.open(VerbGroup::Er);
  const std::vector<std::string> all = s.shown();
  ASSERT_GE(all.size(), 60u);
  EXPECT_FALSE(s.list().clearSearchButton->activeSelf());

  // By the clear button.
  s.type("lev");
  ASSERT_EQ(s.shown().size(), 2u);
  ASSERT_TRUE(s.app.tap(s.list().clearSearchButton));
  EXPECT_EQ(s.list().searchField->text(), "");
  EXPECT_EQ(s.shown(), all);
  EXPECT_FALSE(s.list().clearSearchButton->activeSelf());
  EXPECT_FALSE(s.list().noMatchNotice->activeSelf());

  // By backspace, letter by letter: each keystroke widens the list again.
  s.type("zzz");
  EXPECT_TRUE(s.list().noMatchNotice->activeSelf());
  s.backspace(3);
  EXPECT_EQ(s.shown(), all);
  EXPECT_FALSE(s.list().noMatchNotice->activeSelf());

  // Spaces alone filter nothing.
  s.type("   ");
  EXPECT_EQ(s.shown(), all);
}

TEST(VerbListSearch, AMatchFarDownTheListShowsAtTheTopAndOpensItsVerb) {
  SearchList s;
  s.open(VerbGroup::Other);
  s.app.runtime.layout();
  auto& scroll = *s.list().listScroll;
  scroll.setOffset(scroll.range());
  s.type("s'en");
  s.app.runtime.layout();
  EXPECT_EQ(scroll.offset(), 0.f);
  Object* button = nullptr;
  for (auto& child : s.list().verbButtonParent->children())
    if (child->activeSelf()) button = child.get();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(s.app.tap(button));
  EXPECT_EQ(s.app.state.viewedVerb.name, "s'en aller");
  EXPECT_EQ(s.app.runtime.screenName(), "VerbViewer");
}

TEST(VerbListSearch, BackFromAVerbTheListIsStillSearchedAndAnotherGroupStartsAfresh) {
  SearchList s;
  s.app.open("ReferenceGroups");
  s.open(VerbGroup::Er);
  s.type("lev");
  Object* seLever = nullptr;
  for (auto& child : s.list().verbButtonParent->children())
    if (child->activeSelf() && child->get<VerbListButton>()->verbLabel->text() == "se lever")
      seLever = child.get();
  ASSERT_NE(seLever, nullptr);
  ASSERT_TRUE(s.app.tap(seLever));
  ASSERT_EQ(s.app.runtime.screenName(), "VerbViewer");
  s.app.runtime.dispatch([&] { s.app.controller<VerbViewer>().goBack(); });
  s.app.runtime.applyPendingScreen();
  ASSERT_EQ(s.app.runtime.screenName(), "ReferenceVerbList");
  EXPECT_EQ(s.list().searchField->text(), "lev");
  EXPECT_EQ(s.shown(), (std::vector<std::string>{"lever", "se lever"}));
  EXPECT_TRUE(s.list().clearSearchButton->activeSelf());

  // A group chosen again from the group picker starts with every verb.
  s.app.open("ReferenceGroups");
  s.app.runtime.dispatch([&] { s.app.controller<ReferenceGroupPicker>().goToVerbs(1); });
  s.app.runtime.applyPendingScreen();
  ASSERT_EQ(s.app.runtime.screenName(), "ReferenceVerbList");
  EXPECT_EQ(s.list().searchField->text(), "");
  EXPECT_GE(s.shown().size(), 60u);
}

// The picker's layout against the bank it was generated from (tools/picker_layout): every verb
// of the bank has exactly one row whose label, lower-cased, is its name; the rows come grouped
// as the bank groups them; each group's list holds exactly its rows' toggles; the tense toggles
// name each tense once. Regenerate the layout when this fails after a bank change.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/TextCase.h"
#include "setup/QuestionSetGenerator.h"
#include "setup/VerbTensePicker.h"
#include "support/TestApp.h"

namespace {

std::string label(const Object* row) {
  const Toggle* t = row ? row->findInTree<Toggle>() : nullptr;
  const Text* l = t ? t->object().findInTree<Text>() : nullptr;
  return l ? l->text() : std::string();
}

// The bank verbs that do not have exactly one row of the picker, and the rows that name no
// bank verb.
std::vector<std::string> disagreements(const VerbTensePicker& picker, const VerbBank& bank) {
  std::map<std::string, int> rowsByKey;
  for (Object* row : picker.verbRows) ++rowsByKey[verbKey(label(row))];
  std::vector<std::string> out;
  for (const Verb& v : bank.verbs) {
    int rows = rowsByKey[verbKey(v.name)];
    if (rows != 1) out.push_back(v.name + ": " + std::to_string(rows) + " rows");
    rowsByKey.erase(verbKey(v.name));
  }
  for (auto& [key, rows] : rowsByKey) out.push_back("row '" + key + "' names no verb");
  return out;
}

struct PickerLayout : ::testing::Test {
  PickerLayout() { app.open("VerbTensePicker"); }
  VerbTensePicker& picker() { return app.controller<VerbTensePicker>(); }
  TestApp app;
};

}  // namespace

TEST_F(PickerLayout, EveryBankVerbHasExactlyOneRowLabelledWithItsName) {
  EXPECT_EQ(picker().bank, &app.context.bank);
  EXPECT_EQ(disagreements(picker(), app.context.bank), std::vector<std::string>{});
}

TEST(PickerLayoutCheck, ABankThatRenamedAVerbDisagreesWithTheLayout) {
  std::ifstream in(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml");
  std::stringstream text;
  text << in.rdbuf();
  std::string bank = text.str();
  bank.replace(bank.find("name: manger"), 12, "name: mangeur");
  auto path = std::filesystem::temp_directory_path() /
              ("tempora-renamed-bank-" + std::to_string(::getpid()) + ".yaml");
  std::ofstream(path) << bank;
  {
    TestApp app(path.string());
    app.open("VerbTensePicker");
    EXPECT_EQ(disagreements(app.controller<VerbTensePicker>(), app.context.bank),
              (std::vector<std::string>{"mangeur: 0 rows", "row 'manger' names no verb"}));
  }
  std::filesystem::remove(path);
}

TEST_F(PickerLayout, RowsAreGroupedAsTheBankGroupsThemAndInBankOrder) {
  const VerbBank& bank = app.context.bank;
  struct Group {
    VerbGroup group;
    const std::vector<Toggle*>& list;
  } groups[] = {{VerbGroup::Auxiliary, picker().auxiliaryVerbToggles},
                {VerbGroup::Er, picker().erVerbToggles},
                {VerbGroup::Other, picker().otherVerbToggles}};
  std::vector<Object*> rowsInOrder;
  for (const Group& g : groups) {
    std::vector<std::string> expected, shown;
    for (const Verb& v : bank.verbs)
      if (v.group == g.group) expected.push_back(v.name);
    ASSERT_GE(g.list.size(), 2u);
    for (std::size_t i = 2; i < g.list.size(); ++i) {
      // The group's verb toggles are the rows' own toggles.
      rowsInOrder.push_back(&g.list[i]->object());
      shown.push_back(label(&g.list[i]->object()));
    }
    EXPECT_EQ(shown, expected) << verbGroupName(g.group);
  }
  EXPECT_EQ(picker().verbRows, rowsInOrder);
}

TEST_F(PickerLayout, TheTenseTogglesNameEachTenseOnce) {
  const auto& tenses = picker().tenseToggles;
  ASSERT_EQ(tenses.size(), 1u + kTenseCount);
  EXPECT_EQ(label(&tenses[0]->object()), "Tous les temps");
  const char* labels[] = {"Présent",      "Impératif",         "Passé composé",
                          "Imparfait",    "Plus-que-parfait",  "Futur simple",
                          "Conditionnel", "Subjonctif présent"};
  for (int i = 0; i < kTenseCount; ++i) {
    std::string shown = label(&tenses[static_cast<std::size_t>(i) + 1]->object());
    EXPECT_EQ(shown, labels[i]);
    EXPECT_EQ(tenseToggleKey(shown), toLowerCase(tenseName(static_cast<Tense>(i))));
  }
}

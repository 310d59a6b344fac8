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
#include "setup/SelectorVerbosScript.h"
#include "support/TestApp.h"

namespace {

std::string label(const Object* row) {
  const Toggle* t = row ? row->findInTree<Toggle>() : nullptr;
  const Text* l = t ? t->object().findInTree<Text>() : nullptr;
  return l ? l->text() : std::string();
}

// The bank verbs that do not have exactly one row of the picker, and the rows that name no
// bank verb.
std::vector<std::string> disagreements(const SelectorVerbosScript& picker,
                                       const FichaFichaSciptableObject& bank) {
  std::map<std::string, int> rowsByKey;
  for (Object* row : picker.verbos) ++rowsByKey[verbKey(label(row))];
  std::vector<std::string> out;
  for (const Verbo& v : bank.verbos) {
    int rows = rowsByKey[verbKey(v.verbo)];
    if (rows != 1) out.push_back(v.verbo + ": " + std::to_string(rows) + " rows");
    rowsByKey.erase(verbKey(v.verbo));
  }
  for (auto& [key, rows] : rowsByKey) out.push_back("row '" + key + "' names no verb");
  return out;
}

struct PickerLayout : ::testing::Test {
  PickerLayout() { app.open("SelectorVerbosScene"); }
  SelectorVerbosScript& picker() { return app.controller<SelectorVerbosScript>(); }
  TestApp app;
};

}  // namespace

TEST_F(PickerLayout, EveryBankVerbHasExactlyOneRowLabelledWithItsName) {
  EXPECT_EQ(picker().verbosData, &app.context.bank);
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
    app.open("SelectorVerbosScene");
    EXPECT_EQ(disagreements(app.controller<SelectorVerbosScript>(), app.context.bank),
              (std::vector<std::string>{"mangeur: 0 rows", "row 'manger' names no verb"}));
  }
  std::filesystem::remove(path);
}

TEST_F(PickerLayout, RowsAreGroupedAsTheBankGroupsThemAndInBankOrder) {
  const FichaFichaSciptableObject& bank = app.context.bank;
  struct Group {
    TipoVerbo tipo;
    const std::vector<Toggle*>& list;
  } groups[] = {{TipoVerbo::auxiliares, picker().verbosAuxiliares},
                {TipoVerbo::acabaEr, picker().verbosEr},
                {TipoVerbo::resto, picker().verbosResto}};
  std::vector<Object*> rowsInOrder;
  for (const Group& g : groups) {
    std::vector<std::string> expected, shown;
    for (const Verbo& v : bank.verbos)
      if (v.tipo == g.tipo) expected.push_back(v.verbo);
    ASSERT_GE(g.list.size(), 2u);
    for (std::size_t i = 2; i < g.list.size(); ++i) {
      // The group's verb toggles are the rows' own toggles.
      rowsInOrder.push_back(&g.list[i]->object());
      shown.push_back(label(&g.list[i]->object()));
    }
    EXPECT_EQ(shown, expected) << tipoVerboName(g.tipo);
  }
  EXPECT_EQ(picker().verbos, rowsInOrder);
}

TEST_F(PickerLayout, TheTenseTogglesNameEachTenseOnce) {
  const auto& tenses = picker().tiemposVerbales;
  ASSERT_EQ(tenses.size(), 1u + kFormaVerbalCount);
  EXPECT_EQ(label(&tenses[0]->object()), "Tous les temps");
  const char* labels[] = {"Présent",      "Impératif",         "Passé composé",
                          "Imparfait",    "Plus-que-parfait",  "Futur simple",
                          "Conditionnel", "Subjonctif présent"};
  for (int i = 0; i < kFormaVerbalCount; ++i) {
    std::string shown = label(&tenses[static_cast<std::size_t>(i) + 1]->object());
    EXPECT_EQ(shown, labels[i]);
    EXPECT_EQ(tenseToggleKey(shown), toLowerCase(formaVerbalName(static_cast<FormaVerbal>(i))));
  }
}

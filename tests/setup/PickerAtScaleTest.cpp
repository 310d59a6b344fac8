// The picker and the verb list with a bank of 1,000 verbs drafted from verbiste, the picker's
// layout written for it by the layout tool: the bank is clean under the checker, the unfolded
// list holds every row, the search finds among them all, and ticks and generation read every row.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "model/AppState.h"
#include "model/BankChecker.h"
#include "model/VerbSearch.h"
#include "platform/InputField.h"
#include "reference/ReferenceVerbList.h"
#include "setup/VerbTensePicker.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/VerbisteBank.h"

namespace {

constexpr std::size_t kVerbs = 1000;

class PickerAtScale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<ScratchFolder>("picker-at-scale");
    verbs_ = verbiste::writeVerbisteAssets(folder_->path / "assets", kVerbs);
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    ASSERT_EQ(verbs_, kVerbs) << "verbiste (french-conjugator) must be installed";
    app_ = std::make_unique<TestApp>(bankPath(), assetsDir());
    app_->state.forTimedTest = true;
    app_->state.questionCount = 20;
  }
  static std::string assetsDir() { return (folder_->path / "assets").string(); }
  static std::string bankPath() { return assetsDir() + "/bank/verbs.yaml"; }

  VerbTensePicker& openPicker() {
    app_->open("VerbTensePicker");
    return app_->controller<VerbTensePicker>();
  }
  static std::string label(const Object* row) { return row->findInTree<Text>()->text(); }

  static inline std::unique_ptr<ScratchFolder> folder_;
  static inline std::size_t verbs_ = 0;
  std::unique_ptr<TestApp> app_;
};

}  // namespace

TEST_F(PickerAtScale, TheBankIsCleanUnderTheChecker) {
  std::ostringstream out;
  EXPECT_EQ(runBankCheck(bankPath(), assetsDir(), out), 0) << out.str().substr(0, 2000);
  EXPECT_NE(out.str().find(std::to_string(kVerbs) + " verbs, no problems"), std::string::npos)
      << out.str().substr(0, 2000);
}

TEST_F(PickerAtScale, TheUnfoldedListHoldsEveryRow) {
  VerbTensePicker& p = openPicker();
  ASSERT_EQ(p.verbRows.size(), kVerbs);
  p.toggleVerbList();
  app_->runtime.layout();
  const Rect& box = p.content->screenRect();
  for (Object* row : p.verbRows) {
    ASSERT_TRUE(row->shownInHierarchy()) << label(row);
    ASSERT_GE(row->screenRect().y, box.y) << label(row);
    ASSERT_LE(row->screenRect().y + row->screenRect().h, box.y + box.h + 0.5f) << label(row);
  }
}

TEST_F(PickerAtScale, TheSearchFindsAmongEveryRowAndGenerationReadsThemAll) {
  VerbTensePicker& p = openPicker();
  ASSERT_TRUE(app_->tap(&p.searchField->object()));
  ASSERT_TRUE(app_->runtime.typeText("ENT"));
  std::size_t shown = 0;
  for (Object* row : p.verbRows) {
    const bool matches = VerbSearch::key(label(row)).find("ent") != std::string::npos;
    EXPECT_EQ(row->shownInHierarchy(), matches) << label(row);
    shown += matches ? 1 : 0;
  }
  EXPECT_GT(shown, 10u);
  EXPECT_LT(shown, kVerbs / 2);

  // Every verb ticked by the all-verbs toggle, most of them hidden: all are asked.
  ASSERT_TRUE(app_->tap(&p.allVerbsToggle->object()));
  app_->frame();
  p.confirmChoice();
  ASSERT_TRUE(app_->state.questionPool.has_value());
  EXPECT_EQ(app_->state.questionPool->size(), kVerbs * (7 * 6 + 3));
}

TEST_F(PickerAtScale, TheVerbListOfAGroupListsAndFiltersEveryVerb) {
  app_->state.referenceGroup = VerbGroup::Er;
  app_->open("ReferenceVerbList");
  auto& list = app_->controller<ReferenceVerbList>();
  std::size_t er = 0;
  for (const Verb& v : app_->context.bank.verbs) er += v.group == VerbGroup::Er ? 1 : 0;
  ASSERT_EQ(list.verbButtonParent->children().size(), er);
  EXPECT_GT(er, kVerbs / 2);
  ASSERT_TRUE(app_->tap(&list.searchField->object()));
  ASSERT_TRUE(app_->runtime.typeText("ir "));  // no verb in -er ends so
  for (auto& button : list.verbButtonParent->children()) EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(list.noMatchNotice->activeSelf());
}

// A bank whose rows fit in the unfolded height keeps exactly that height.
TEST(PickerAtSmallScale, ASmallBankUnfoldsToTheAuthoredHeight) {
  ScratchFolder folder("picker-small");
  const std::string assets = (folder.path / "assets").string();
  ASSERT_EQ(verbiste::writeVerbisteAssets(assets, 12), 12u);
  TestApp app(assets + "/bank/verbs.yaml", assets);
  app.open("VerbTensePicker");
  auto& p = app.controller<VerbTensePicker>();
  ASSERT_EQ(p.verbRows.size(), 12u);
  p.toggleVerbList();
  EXPECT_EQ(p.content->rect().size.y, 7000.f);
  p.toggleVerbList();
  EXPECT_EQ(p.content->rect().size.y, 0.f);
}

// A bank without auxiliaries still gives a picker that opens: the empty group's lists hold
// their two select-all toggles only.
TEST(PickerAtSmallScale, ABankWithAnEmptyGroupGivesAPickerThatOpens) {
  ScratchFolder folder("picker-empty-group");
  const std::string assets = (folder.path / "assets").string();
  ASSERT_EQ(verbiste::writeVerbisteAssets(assets, 12), 12u);
  // The same bank without être and avoir, its picker written again by the tool.
  const std::string bank = assets + "/bank/verbs.yaml";
  std::ifstream in(bank);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t third = text.find("\n  - name:");
  for (int verb = 0; verb < 2 && third != std::string::npos; ++verb)
    third = text.find("\n  - name:", third + 1);
  ASSERT_NE(third, std::string::npos);
  std::ofstream(bank) << "verbs:" << text.substr(third);
  const std::string layout = assets + "/screens/VerbTensePicker.yaml";
  const std::string tool = verbiste::shellWord(TEMPORA_PICKER_LAYOUT) + " " +
                           verbiste::shellWord(bank) + " " +
                           verbiste::shellWord(TEMPORA_PICKER_TEMPLATE) + " " +
                           verbiste::shellWord(layout) + " >/dev/null";
  ASSERT_EQ(std::system(tool.c_str()), 0);
  TestApp app(bank, assets);
  app.open("VerbTensePicker");
  ASSERT_EQ(app.runtime.screenName(), "VerbTensePicker");
  auto& p = app.controller<VerbTensePicker>();
  EXPECT_EQ(p.verbRows.size(), 10u);
  EXPECT_EQ(p.auxiliaryVerbToggles.size(), 2u);
  app.frame();
  EXPECT_TRUE(p.auxiliaryVerbToggles[0]->isOn());  // an empty group counts as fully ticked
}

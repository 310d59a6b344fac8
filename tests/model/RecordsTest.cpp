// The enumerations' names, which reach the learner and the toggles' labels byte for byte.
#include <gtest/gtest.h>

#include "model/StageStyle.h"
#include "model/Tense.h"
#include "model/Verb.h"
#include "model/VerbGroup.h"
#include "model/ViewerLayout.h"

namespace {

TEST(Records, NamesEveryTenseExactlyWithASingleCodePointE) {
  const std::vector<std::string> names = {
      "PR\xC3\x89SENT", "IMP\xC3\x89RATIF",         "PASS\xC3\x89_COMPOS\xC3\x89",
      "IMPARFAIT",      "PLUS_QUE_PARFAIT",         "FUTUR_SIMPLE",
      "CONDITIONNEL",   "SUBJONCTIF_PR\xC3\x89SENT"};
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kTenseCount));
  for (int i = 0; i < kTenseCount; ++i) {
    auto tense = static_cast<Tense>(i);
    EXPECT_EQ(tenseName(tense), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tenseFromName(names[static_cast<std::size_t>(i)]), tense);
  }
  EXPECT_EQ(tenseName(static_cast<Tense>(8)), "");
  EXPECT_EQ(tenseName(static_cast<Tense>(-1)), "");
  // A decomposed É (E + U+0301) or another spelling is no tense name.
  EXPECT_EQ(tenseFromName("PRE\xCC\x81SENT"), std::nullopt);
  EXPECT_EQ(tenseFromName("PRESENT"), std::nullopt);
  EXPECT_EQ(tenseFromName("présent"), std::nullopt);
  EXPECT_EQ(tenseFromName(""), std::nullopt);
}

TEST(Records, NamesTheThreeGroups) {
  EXPECT_EQ(verbGroupName(VerbGroup::Auxiliary), "auxiliares");
  EXPECT_EQ(verbGroupName(VerbGroup::Er), "acabaEr");
  EXPECT_EQ(verbGroupName(VerbGroup::Other), "resto");
  EXPECT_EQ(static_cast<int>(VerbGroup::Other), 2);
  EXPECT_EQ(verbGroupFromName("acabaEr"), VerbGroup::Er);
  EXPECT_EQ(verbGroupFromName("acabaer"), std::nullopt);
  EXPECT_EQ(verbGroupName(static_cast<VerbGroup>(3)), "");
}

// The numbers the layouts give, read once where they come in.
TEST(Records, ReadsTheGroupsAndTheStageStylesFromTheirNumbers) {
  EXPECT_EQ(verbGroupFromNumber(0), VerbGroup::Auxiliary);
  EXPECT_EQ(verbGroupFromNumber(1), VerbGroup::Er);
  EXPECT_EQ(verbGroupFromNumber(2), VerbGroup::Other);
  for (int number : {-1, 3, 7}) EXPECT_EQ(verbGroupFromNumber(number), std::nullopt) << number;
  EXPECT_EQ(stageStyleFromNumber(0), StageStyle::Flat);
  EXPECT_EQ(stageStyleFromNumber(1), StageStyle::Mountain);
  for (int number : {-1, 2, 99}) EXPECT_EQ(stageStyleFromNumber(number), std::nullopt) << number;
}

TEST(Records, GivesTheEmptyVerbNoTenses) {
  Verb empty;
  EXPECT_TRUE(empty.tenses().empty());
  EXPECT_TRUE(empty.picture.empty());
  EXPECT_EQ(kViewerRowsPerCell, 6);
}

}  // namespace

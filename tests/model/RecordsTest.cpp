// The enumerations' names, which reach the learner and the toggles' labels byte for byte.
#include <gtest/gtest.h>

#include "model/FormaVerbal.h"
#include "model/TipoVerbo.h"
#include "model/Verbo.h"
#include "model/ViewerLayout.h"

namespace {

TEST(Records, NamesEveryTenseExactlyWithASingleCodePointE) {
  const std::vector<std::string> names = {
      "PR\xC3\x89SENT", "IMP\xC3\x89RATIF",         "PASS\xC3\x89_COMPOS\xC3\x89",
      "IMPARFAIT",      "PLUS_QUE_PARFAIT",         "FUTUR_SIMPLE",
      "CONDITIONNEL",   "SUBJONCTIF_PR\xC3\x89SENT"};
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kFormaVerbalCount));
  for (int i = 0; i < kFormaVerbalCount; ++i) {
    auto forma = static_cast<FormaVerbal>(i);
    EXPECT_EQ(formaVerbalName(forma), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(formaVerbalFromName(names[static_cast<std::size_t>(i)]), forma);
  }
  EXPECT_EQ(formaVerbalName(static_cast<FormaVerbal>(8)), "");
  EXPECT_EQ(formaVerbalName(static_cast<FormaVerbal>(-1)), "");
  // A decomposed É (E + U+0301) or another spelling is no tense name.
  EXPECT_EQ(formaVerbalFromName("PRE\xCC\x81SENT"), std::nullopt);
  EXPECT_EQ(formaVerbalFromName("PRESENT"), std::nullopt);
  EXPECT_EQ(formaVerbalFromName("présent"), std::nullopt);
  EXPECT_EQ(formaVerbalFromName(""), std::nullopt);
}

TEST(Records, NamesTheThreeGroups) {
  EXPECT_EQ(tipoVerboName(TipoVerbo::auxiliares), "auxiliares");
  EXPECT_EQ(tipoVerboName(TipoVerbo::acabaEr), "acabaEr");
  EXPECT_EQ(tipoVerboName(TipoVerbo::resto), "resto");
  EXPECT_EQ(static_cast<int>(TipoVerbo::resto), 2);
  EXPECT_EQ(tipoVerboFromName("acabaEr"), TipoVerbo::acabaEr);
  EXPECT_EQ(tipoVerboFromName("acabaer"), std::nullopt);
  EXPECT_EQ(tipoVerboName(static_cast<TipoVerbo>(3)), "");
}

TEST(Records, GivesTheEmptyVerbNoTenses) {
  Verbo empty;
  EXPECT_TRUE(empty.tenses().empty());
  EXPECT_TRUE(empty.mini.empty());
  EXPECT_EQ(kViewerRowsPerCell, 6);
}

}  // namespace

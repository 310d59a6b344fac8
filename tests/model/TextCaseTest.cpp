// Unicode case mapping for the screens' texts and typed answers.
#include <gtest/gtest.h>

#include "platform/TextCase.h"

namespace {

TEST(TextCase, MapsFrenchLettersBothWays) {
  EXPECT_EQ(toUpperCase("mangeâmes ça où œuf ÿ"), "MANGEÂMES ÇA OÙ ŒUF Ÿ");
  EXPECT_EQ(toLowerCase("ÊTRE À ÉTÉ ÇA ŒIL"), "être à été ça œil");
  EXPECT_EQ(toUpperCase("être"), "ÊTRE");
  EXPECT_EQ(capitalizeFirst("écrire"), "Écrire");
  EXPECT_EQ(capitalizeFirst("é"), "É");
  EXPECT_EQ(capitalizeFirst(""), "");
  EXPECT_EQ(capitalizeFirst("(tu)"), "(tu)");
}

TEST(TextCase, PassesInvalidBytesThroughUnchanged) {
  const std::vector<std::string> inputs = {"\xFF",
                                           "a\xC3",
                                           "\xC3(",
                                           "\xED\xA0\x80"
                                           "a",
                                           "\xC0\xAF",
                                           std::string("a\0b", 3)};
  for (const std::string& input : inputs) {
    EXPECT_EQ(toLowerCase(input), input);
    EXPECT_EQ(toUpperCase(toLowerCase(input)), toUpperCase(input));
  }
  EXPECT_EQ(toUpperCase("\xFF"
                        "é"),
            "\xFF"
            "É");
}

}  // namespace

// What the learner hears for a line: each form with its own subject, elisions joined, the
// imperative's bracketed subject left unsaid, placeholders silent.

#include <gtest/gtest.h>

#include "model/SpokenLine.h"

TEST(SpokenLine, SaysEachFormWithItsOwnSubject) {
  struct Case {
    const char* line;
    const char* heard;
  } cases[] = {
      {"[nous] [avons parlé]", "nous avons parlé"},
      {"[j'] [ai parlé]", "j'ai parlé"},
      {"[il/elle/on] [parle]", "il parle"},
      {"[il/elle/on] [est allé/est allée]", "il est allé, elle est allée"},
      {"[ils/elles] [sont allés/sont allées]", "ils sont allés, elles sont allées"},
      {"[je] [suis allé/suis allée]", "je suis allé, je suis allée"},
      {"[qu'il/elle/on] [soit allé/soit allée]", "qu'il soit allé, qu'elle soit allée"},
      {"[qu'ils/elles] [paient/payent]", "qu'ils paient, qu'elles payent"},
      {"[que j'] [aie]", "que j'aie"},
      {"[que nous] [soyons]", "que nous soyons"},
      {"[(tu)] [parle]", "parle"},
      {"[(vous)] [soyez]", "soyez"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenLine(c.line), c.heard) << c.line;
}

TEST(SpokenLine, PlaceholdersAndDamagedLinesSayNothingOrWhatTheyHold) {
  EXPECT_EQ(SpokenLine(""), "");
  EXPECT_EQ(SpokenLine("--"), "");
  EXPECT_TRUE(SpokenSentences("").empty());
  // Not marked up: nothing to say, and no crash.
  EXPECT_EQ(SpokenLine("parle"), "");
  EXPECT_EQ(SpokenLine("[tu] []"), "");
  EXPECT_EQ(SpokenSentences("[il/elle/on] [est allé/est allée]").size(), 2u);
}

// The bank read by libyaml gives the tree yaml-cpp's reader gives, item for item and line for
// line, or gives up so that the slower reader gives the message.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/YamlItem.h"
#include "support/QuickYamlCheck.h"

TEST(QuickYaml, TheRealBankReadsTheSameThroughBothReaders) {
  std::ifstream in(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ASSERT_GT(text.str().size(), 10000u);
  std::optional<YamlItem> quick = YamlItem::parseQuickly(text.str());
  if (!kQuickBuiltIn) GTEST_SKIP() << "built without libyaml";
  ASSERT_TRUE(quick);
  EXPECT_EQ(difference(*quick, YamlItem::parse(text.str())), "");
}

TEST(QuickYaml, EveryShapeReadsTheSameOrIsLeftToTheFullReader) {
  if (!kQuickBuiltIn) GTEST_SKIP() << "built without libyaml";
  struct Case {
    const char* text;
    bool quick;  // libyaml reads it itself
  };
  const Case cases[] = {
      {"verbs:\n  - name: parler\n    group: acabaEr\n", true},
      {"a: [x, y, {b: c}]\n", true},                             // flow collections
      {"a: \"quoted: text\"\nb: 'single ''q'''\n", true},        // quoted scalars
      {"a: |\n  two\n  lines\nb: >\n  folded\n  text\n", true},  // block scalars
      {"# a comment\n\na:\n  - 1\n  -   2\n", true},
      {"a: été\nb: \"\\u00e9\"\n", true},  // UTF-8 and escapes
      {"a: 1\n...\n", true},               // one document, ended
      {"- x\n- - y\n  - z\n", true},       // nested sequences
      {"a:\nb: 1\n", false},               // an empty value
      {"a: ~\n", false},                   // a null
      {"a: &x 1\nb: *x\n", false},         // anchor and alias
      {"a: !tag 1\n", false},              // a tag
      {"a: 1\n---\nb: 2\n", false},        // a second document
      {"a: [1, 2\n", false},               // a syntax fault
      {"a: 1\n a: 2\n", false},            // bad indentation
      {"", false},                         // nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<YamlItem> quick = YamlItem::parseQuickly(c.text);
    EXPECT_EQ(quick.has_value(), c.quick);
    if (quick) EXPECT_EQ(difference(*quick, YamlItem::parse(c.text)), "");
  }
  // Nesting deeper than a bank needs is left to the full reader and its own limit.
  EXPECT_FALSE(YamlItem::parseQuickly("a: " + std::string(200, '[') + std::string(200, ']')));
}

// The one entry point the bank and the tense notes read through: parse()'s tree whichever
// reader read it, and parse()'s fault where there is one.
TEST(QuickYaml, ReadGivesTheFullReadersTreeAndFaults) {
  for (const char* text : {"a: [x, y, {b: c}]\n", "a:\nb: 1\n", "a: ~\n", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(difference(YamlItem::read(text), YamlItem::parse(text)), "");
  }
  for (const char* text : {"a: [1, 2\n", "a: &x 1\nb: *x\n", "a: 1\n---\nb: 2\n"}) {
    SCOPED_TRACE(text);
    std::string expected, got;
    try {
      YamlItem::parse(text);
    } catch (const YamlItemError& e) {
      expected = std::to_string(e.line) + ": " + e.what;
    }
    try {
      YamlItem::read(text);
    } catch (const YamlItemError& e) {
      got = std::to_string(e.line) + ": " + e.what;
    }
    EXPECT_NE(expected, "");
    EXPECT_EQ(got, expected);
  }
}

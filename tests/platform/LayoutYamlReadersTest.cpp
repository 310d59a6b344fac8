// A layout read by libyaml gives the tree yaml-cpp's loader gives, item for item and line for
// line, or is left to yaml-cpp; its values read as yaml-cpp reads them. Whichever reader read
// a layout, the screen is the same, and a refused one names the same place (yaml-cpp reads
// every refused one again).

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/YamlItem.h"
#include "platform/YamlValue.h"
#include "support/QuickYamlCheck.h"

namespace {

namespace fs = std::filesystem;

YamlItem throughYamlCpp(const std::string& text) {
  return YamlItem::fromNode(YAML::Load(text));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(LayoutYamlReaders, EveryRealLayoutReadsTheSameThroughBothReaders) {
  if (!kQuickBuiltIn) GTEST_SKIP() << "built without libyaml";
  int layouts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TEMPORA_SOURCE_ASSETS) / "screens")) {
    if (entry.path().extension() != ".yaml") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = readFile(entry.path());
    std::optional<YamlItem> quick = YamlItem::parseQuickly(text);
    ASSERT_TRUE(quick) << "left to yaml-cpp: the start would pay for it";
    EXPECT_EQ(difference(*quick, throughYamlCpp(text)), "");
    ++layouts;
  }
  EXPECT_GE(layouts, 12);
  // The small files read beside them at start-up.
  for (const char* file : {"settings.yaml", "bank/notes.yaml"}) {
    SCOPED_TRACE(file);
    const std::string text = readFile(fs::path(TEMPORA_SOURCE_ASSETS) / file);
    std::optional<YamlItem> quick = YamlItem::parseQuickly(text);
    ASSERT_TRUE(quick);
    EXPECT_EQ(difference(*quick, throughYamlCpp(text)), "");
  }
}

TEST(LayoutYamlReaders, EveryShapeReadsTheSameOrIsLeftToYamlCpp) {
  if (!kQuickBuiltIn) GTEST_SKIP() << "built without libyaml";
  struct Case {
    std::string text;
    bool quick;  // libyaml reads it itself
  };
  const Case cases[] = {
      {"objects:\n  - name: Canvas\n    rect: {anchor: top, size: [100, 200]}\n", true},
      {"a: {b: [1, {c: d}], e: []}\nf: {}\n", true},      // nested and empty flow
      {"a: [x,\n  y, # a comment inside\n  z]\n", true},  // a flow list over lines
      {"\"quoted key\": 1\n'single': 2\n\"on\": 3\non: true\n", true},
      {"a: plain text\n  that goes on\nb: x:y\n", true},  // a plain scalar over lines
      {"a: |-\n  kept\n\nb: |+\n  keep\n\nc: >-\n  fold\n  ed\n", true},
      {"a: \"\\x41\\u00e9\\U0001F600 \\t\\n\"\n", true},  // escapes
      {"a: 1\r\nb:\r\n  - 2\r\n", true},                  // CRLF line ends
      {"\xEF\xBB\xBF"
       "a: 1\n",
       true},                                                // a byte order mark
      {"---\na: 1\n...\n", true},                            // one marked document
      {"a: 1\na: 2\n", true},                                // a key twice: both kept
      {"? [a, b]\n: x\n? {c: d}\n: y\n", true},              // keys that are not names
      {"a: \"~\"\nb: 'null'\nc: \"\"\n", true},              // quoted, so texts
      {"a: 0x10\nb: yes\nc: .inf\nd: 1e3\ne: 010\n", true},  // left as texts here
      {"- a\n-  - b\n   - c\n- {d: e}\n", true},
      {"a: \t value \t\n", true},  // tabs around a value
      {"a: x?y\nb: ?z\n", true},   // '?' in a plain scalar
      {"a: {b: x?y}\n", false},    // ... which yaml-cpp ends in flow
      {"a: {?b: 1}\n", false},     // a key's '?' with a name after
      {"a: [?[b]]\n", false},
      {"a:\nb: 1\n", false},                                                // an empty value
      {"a: ~\nb: null\n", false},                                           // nulls
      {"a: [1, , 2]\n", false},                                             // a flow fault
      {"a: &x {b: 1}\nc: *x\n", false},                                     // anchor and alias
      {"a: !!str 1\n", false},                                              // a tag
      {"a: 1\n---\nb: 2\n", false},                                         // a second document
      {"a: 1\n b: 2\n", false},                                             // bad indentation
      {"a: 'open\n", false},                                                // an unclosed quote
      {"", false},                                                          // nothing at all
      {"a: " + std::string(70, '[') + std::string(70, ']') + "\n", false},  // deeper than 64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<YamlItem> quick = YamlItem::parseQuickly(c.text);
    EXPECT_EQ(quick.has_value(), c.quick);
    if (quick) EXPECT_EQ(difference(*quick, throughYamlCpp(c.text)), "");
  }
}

// Each value of a layout means what yaml-cpp's conversion makes of it, spelling for spelling.
TEST(LayoutYamlReaders, ValuesReadAsYamlCppReadsThem) {
  std::vector<std::string> spellings = {
      "0",         "-0",         "7",           "-12",         "123456789",
      "999999999", "2147483647", "-2147483648", "2147483648",  "99999999999",
      "007",       "010",        "08",          "0x1F",        "+5",
      " 5",        "5 ",         "1_000",       "1.5",         "-0.25",
      ".5",        "5.",         "1e3",         "1E-2",        "-1.5e+3",
      "0.1",       "0.30000001", "3.4e39",      "1.000000001", "123456789.123456789",
      ".inf",      "-.inf",      ".NaN",        "nan",         "inf",
      "true",      "false",      "True",        "FALSE",       "yes",
      "No",        "on",         "OFF",         "y",           "n",
      "tRue",      "",           "abc",         "1.2.3",       "--1",
      "-",         "1,5",        "١٢"};
  std::mt19937 random(15);
  std::uniform_int_distribution<int> digits(0, 999999);
  for (int i = 0; i < 300; ++i)
    spellings.push_back((i % 3 ? "" : "-") + std::to_string(digits(random)) +
                        (i % 2 ? "." + std::to_string(digits(random)) : ""));
  for (const std::string& text : spellings) {
    SCOPED_TRACE("'" + text + "'");
    const YamlItem item{YamlItem::Kind::Scalar, 1, text, {}};
    const YAML::Node node(text);
    {
      int ours = 0, theirs = 0;
      bool theirsOk = YAML::convert<int>::decode(node, theirs);
      ASSERT_EQ(yamlValue(item, ours), theirsOk);
      if (theirsOk) EXPECT_EQ(ours, theirs);
    }
    {
      float ours = 0, theirs = 0;
      bool theirsOk = YAML::convert<float>::decode(node, theirs);
      ASSERT_EQ(yamlValue(item, ours), theirsOk);
      if (theirsOk && !std::isnan(theirs)) EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0);
      if (theirsOk && std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours));
    }
    {
      bool ours = false, theirs = false;
      bool theirsOk = YAML::convert<bool>::decode(node, theirs);
      ASSERT_EQ(yamlValue(item, ours), theirsOk);
      if (theirsOk) EXPECT_EQ(ours, theirs);
    }
    std::string asText;
    EXPECT_TRUE(yamlValue(item, asText));
    EXPECT_EQ(asText, node.as<std::string>());
  }
  // A null is the text "null" and no number; a list or a map is neither.
  const YamlItem null{YamlItem::Kind::Null, 1, {}, {}};
  const YamlItem list{YamlItem::Kind::Sequence, 1, {}, {}};
  std::string text;
  int number = 0;
  EXPECT_TRUE(yamlValue(null, text));
  EXPECT_EQ(text, YAML::Load("~").as<std::string>());
  EXPECT_FALSE(yamlValue(null, number));
  EXPECT_FALSE(yamlValue(list, text));
  EXPECT_FALSE(yamlValue(list, number));
}

// Damaged layouts, as an editor might leave them (a character dropped, doubled or replaced by
// one that means something to YAML): whatever libyaml takes, yaml-cpp takes too and reads into
// the same tree; whatever libyaml leaves, yaml-cpp words.
TEST(LayoutYamlReaders, ADamagedLayoutIsReadTheSameOrLeftToYamlCpp) {
  if (!kQuickBuiltIn) GTEST_SKIP() << "built without libyaml";
  const std::string whole = readFile(fs::path(TEMPORA_SOURCE_ASSETS) / "screens" / "Home.yaml");
  // The top of the home layout: objects, rects, components, bindings, quoted texts, comments;
  // about 70 lines, up to the end of a whole object, so that the undamaged text reads.
  std::size_t cut = 0;
  for (int line = 0; line < 70 && cut != std::string::npos; ++line) cut = whole.find('\n', cut + 1);
  cut = whole.rfind('\n', whole.rfind("- name:", cut));
  const std::string text = whole.substr(0, cut + 1);
  const std::string meaningful = ":-[]{},#&*!|>'\"%@` \n\t?~";
  std::mt19937 random(1915);
  int quick = 0, left = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = text;
    for (int change = 1 + round % 3; change > 0; --change) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          damaged.erase(at, 1);
          break;
        case 1:
          damaged.insert(at, 1, damaged[at]);
          break;
        default:
          damaged[at] = meaningful[random() % meaningful.size()];
          break;
      }
    }
    std::optional<YamlItem> tree = YamlItem::parseQuickly(damaged);
    if (!tree) {
      ++left;
      continue;
    }
    ++quick;
    YAML::Node doc;
    try {
      doc = YAML::Load(damaged);
    } catch (const YAML::Exception& e) {
      ADD_FAILURE() << "libyaml read what yaml-cpp refuses (" << e.what() << "):\n" << damaged;
      continue;
    }
    const std::string d = difference(*tree, YamlItem::fromNode(doc));
    EXPECT_EQ(d, "") << damaged;
  }
  // Both kinds of text were met.
  EXPECT_GT(quick, 100);
  EXPECT_GT(left, 100);
}

// The notes per tense: the bundled file loads clean and covers what misleads a Spanish speaker;
// a broken file is refused at its faulty line; the check names what no screen shows well.
#include <gtest/gtest.h>

#include <sstream>

#include "model/BankLoadError.h"
#include "model/TenseNotes.h"

namespace {

const std::string kNotesPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/notes.yaml";

}  // namespace

TEST(TenseNotes, TheBundledNotesLoadCleanAndCoverEachHabit) {
  const TenseNotes notes = loadTenseNotes(kNotesPath);
  EXPECT_TRUE(checkTenseNotes(notes, kNotesPath).empty());
  struct Case {
    Tense tense;
    std::string holds;
  } cases[] = {{Tense::PASSÉ_COMPOSÉ, "être"},
               {Tense::IMPÉRATIF, "vas-y"},
               {Tense::SUBJONCTIF_PRÉSENT, "espérer"},
               {Tense::IMPARFAIT, "si j’avais"},
               {Tense::FUTUR_SIMPLE, "quand tu arriveras"},
               {Tense::PRÉSENT, "usted"}};
  for (const Case& c : cases)
    EXPECT_NE(notes.of(c.tense, "parler").find(c.holds), std::string::npos) << c.holds;
  EXPECT_EQ(notes.of(Tense::CONDITIONNEL, "parler"), "");
  std::ostringstream out;
  EXPECT_EQ(runTenseNotesCheck(kNotesPath, out), 0) << out.str();
}

// The imperative's note on the -s of -er verbs stands under those verbs only.
TEST(TenseNotes, ANoteAboutSomeVerbsIsShownUnderThoseOnly) {
  const TenseNotes notes = loadTenseNotes(kNotesPath);
  struct Case {
    const char* verb;
    bool noted;
  } cases[] = {{"parler", true}, {"aller", true},  {"se lever", true}, {"s'appeler", true},
               {"être", false},  {"finir", false}, {"prendre", false}, {"se souvenir", false}};
  for (const Case& c : cases)
    EXPECT_EQ(notes.of(Tense::IMPÉRATIF, c.verb).find("vas-y") != std::string::npos, c.noted)
        << c.verb;
  // A note without `verbs` stands under every verb.
  EXPECT_NE(notes.of(Tense::PRÉSENT, "être"), "");

  const TenseNotes listed =
      parseTenseNotes("notes:\n  - {tense: PRÉSENT, es: a, verbs: [aller, \"-ir\"]}\n", "n.yaml");
  EXPECT_EQ(listed.of(Tense::PRÉSENT, "aller"), "a");
  EXPECT_EQ(listed.of(Tense::PRÉSENT, "finir"), "a");
  EXPECT_EQ(listed.of(Tense::PRÉSENT, "parler"), "");
  EXPECT_EQ(listed.of(Tense::PRÉSENT, "allerx"), "");
}

TEST(TenseNotes, ABrokenFileIsRefusedAtItsLine) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {"notes: [", "n.yaml:1: not valid YAML"},
      {"nots: []\n", "n.yaml:1: the file has no 'notes'"},
      {"notes:\n  - tense: PRESENT\n    es: x\n", "n.yaml:2: unknown tense 'PRESENT'"},
      {"notes:\n  - tense: PRÉSENT\n", "n.yaml:2: a note needs both 'tense' and 'es'"},
      {"notes:\n  - tense: PRÉSENT\n    es: x\n    fr: y\n",
       "n.yaml:4: unknown field 'fr' in a note"},
      {"notes:\n  - x\n", "n.yaml:2: a note must be a map"},
      {"notes:\n  - tense: PRÉSENT\n    es: x\n    verbs: -er\n",
       "n.yaml:4: 'verbs' must be a list"},
      {"notes:\n  - tense: PRÉSENT\n    es: x\n    verbs: []\n",
       "n.yaml:4: 'verbs' must be a list"},
      {"notes:\n  - tense: PRÉSENT\n    es: x\n    verbs:\n      - [a]\n",
       "n.yaml:5: 'verbs' must be a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseTenseNotes(c.text, "n.yaml");
      ADD_FAILURE() << "loaded";
    } catch (const BankLoadError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

TEST(TenseNotes, TheCheckNamesEmptyLongAndTaggedNotes) {
  const TenseNotes notes = parseTenseNotes(
      "notes:\n  - {tense: PRÉSENT, es: \" \"}\n  - {tense: IMPARFAIT, es: \"" +
          std::string(kLongestTenseNote + 1, 'a') + "\"}\n  - {tense: IMPÉRATIF, es: \"a <b>\"}\n",
      "n.yaml");
  const std::vector<std::string> problems = checkTenseNotes(notes, "n.yaml");
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "n.yaml:2: the note is empty");
  EXPECT_EQ(problems[1].rfind("n.yaml:3: the note is longer than", 0), 0u);
  EXPECT_EQ(problems[2].rfind("n.yaml:4: the note holds '<'", 0), 0u);
}

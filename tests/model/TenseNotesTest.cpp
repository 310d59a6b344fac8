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
  const NotasTiempo notes = loadTenseNotes(kNotesPath);
  EXPECT_TRUE(checkTenseNotes(notes, kNotesPath).empty());
  struct Case {
    FormaVerbal forma;
    std::string holds;
  } cases[] = {{FormaVerbal::PASSÉ_COMPOSÉ, "être"},
               {FormaVerbal::IMPÉRATIF, "vas-y"},
               {FormaVerbal::SUBJONCTIF_PRÉSENT, "espérer"},
               {FormaVerbal::IMPARFAIT, "si j’avais"},
               {FormaVerbal::FUTUR_SIMPLE, "quand tu arriveras"},
               {FormaVerbal::PRÉSENT, "usted"}};
  for (const Case& c : cases)
    EXPECT_NE(notes.of(c.forma, "parler").find(c.holds), std::string::npos) << c.holds;
  EXPECT_EQ(notes.of(FormaVerbal::CONDITIONNEL, "parler"), "");
  std::ostringstream out;
  EXPECT_EQ(runTenseNotesCheck(kNotesPath, out), 0) << out.str();
}

// The imperative's note on the -s of -er verbs stands under those verbs only.
TEST(TenseNotes, ANoteAboutSomeVerbsIsShownUnderThoseOnly) {
  const NotasTiempo notes = loadTenseNotes(kNotesPath);
  struct Case {
    const char* verb;
    bool noted;
  } cases[] = {{"parler", true}, {"aller", true},  {"se lever", true}, {"s'appeler", true},
               {"être", false},  {"finir", false}, {"prendre", false}, {"se souvenir", false}};
  for (const Case& c : cases)
    EXPECT_EQ(notes.of(FormaVerbal::IMPÉRATIF, c.verb).find("vas-y") != std::string::npos, c.noted)
        << c.verb;
  // A note without `verbs` stands under every verb.
  EXPECT_NE(notes.of(FormaVerbal::PRÉSENT, "être"), "");

  const NotasTiempo listed =
      parseTenseNotes("notes:\n  - {tense: PRÉSENT, es: a, verbs: [aller, \"-ir\"]}\n", "n.yaml");
  EXPECT_EQ(listed.of(FormaVerbal::PRÉSENT, "aller"), "a");
  EXPECT_EQ(listed.of(FormaVerbal::PRÉSENT, "finir"), "a");
  EXPECT_EQ(listed.of(FormaVerbal::PRÉSENT, "parler"), "");
  EXPECT_EQ(listed.of(FormaVerbal::PRÉSENT, "allerx"), "");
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
  const NotasTiempo notes = parseTenseNotes(
      "notes:\n  - {tense: PRÉSENT, es: \" \"}\n  - {tense: IMPARFAIT, es: \"" +
          std::string(kLongestTenseNote + 1, 'a') + "\"}\n  - {tense: IMPÉRATIF, es: \"a <b>\"}\n",
      "n.yaml");
  const std::vector<std::string> problems = checkTenseNotes(notes, "n.yaml");
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "n.yaml:2: the note is empty");
  EXPECT_EQ(problems[1].rfind("n.yaml:3: the note is longer than", 0), 0u);
  EXPECT_EQ(problems[2].rfind("n.yaml:4: the note holds '<'", 0), 0u);
}

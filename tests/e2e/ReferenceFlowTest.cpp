// The verb reference played in drive mode: from the home screen into each group's list, a verb's
// viewer read back cell by cell against the bundled bank, and the routes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Json.h"
#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "support/DriveClient.h"

namespace {

// The bank is loaded on the first call and kept for the whole process, so the pointers verbsOf
// gives out stay valid.
const FichaFichaSciptableObject& bundledBank() {
  static const FichaFichaSciptableObject bank =
      loadBank(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml");
  return bank;
}

// Keeps the bank's order, so index i here is also the index of the verb's button under
// parentPrefab.
std::vector<const Verbo*> verbsOf(int group) {
  std::vector<const Verbo*> out;
  for (const Verbo& v : bundledBank().verbos)
    if (static_cast<int>(v.tipo) == group) out.push_back(&v);
  return out;
}

// The search resumes one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// What one group's screens must show. The tipo is both the verb type in the bank and the argument
// of the goToVerbs handler, and the colours are written as the app answers them.
struct Group {
  int tipo;
  const char* title;
  const char* light;
  const char* dark;
  std::size_t verb;  // which button of the list to open
};

// The last figure of a row indexes the group's verbs without a check, so it must stay below the
// number of verbs in that group.
const Group kGroups[] = {
    {0, "Verbes auxiliaires", "[0.75686276,0.8745098,0.8666667,1]",
     "[0.12156863,0.47843137,0.43529412,1]", 1},
    {1, "Verbes en <i>-er</i>", "[0.8862745,0.94509804,0.9647059,1]",
     "[0.18431373,0.45490196,0.52156866,1]", 4},
    {2, "Autres verbes", "[0.96862745,0.8039216,0.7490196,1]",
     "[0.72156864,0.2745098,0.10980392,1]", 0},
};

}  // namespace

// One app goes through the three groups in turn, so each round must end on the home screen where
// the next begins.
TEST(ReferenceFlow, FromHomeIntoEachGroupAndEveryCellOfAVerb) {
  DriveClient app({"--seed", "4"});
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.title);
    ASSERT_EQ(app.value("scene"), "\"MainScene\"");
    ASSERT_EQ(app.send("tap @goToVerbos"), "ok");
    ASSERT_EQ(app.value("scene"), "\"SelectorVerbosCnsultaScene\"");
    ASSERT_EQ(app.send("tap @goToVerbs(" + std::to_string(g.tipo) + ")"), "ok");
    ASSERT_EQ(app.value("scene"), "\"VerbSelectorConsultaScene\"");
    // Position 1 is right after the opening brace: the key must be the first one in the state.
    EXPECT_EQ(app.value("state").find("\"ActiveUserVerb\":" + std::to_string(g.tipo)), 1u);
    EXPECT_EQ(app.value("get bannerTxt text"), json::quote(g.title));
    EXPECT_EQ(app.value("get banner color"), g.light);

    // Every verb of the group, in bank order.
    std::vector<const Verbo*> verbs = verbsOf(g.tipo);
    // Asserted rather than expected, because the loop below reads one button per verb by index.
    ASSERT_EQ(app.value("get parentPrefab children"), std::to_string(verbs.size()));
    for (std::size_t i = 0; i < verbs.size(); ++i) {
      std::string button = "parentPrefab/" + std::to_string(i);
      EXPECT_EQ(app.value("get " + button + " text"), json::quote(verbs[i]->verbo));
      EXPECT_EQ(app.value("get " + button + ".imgVerb picture"), json::quote(verbs[i]->mini.name));
    }
    std::string log = app.value("log");
    // The closing quote is part of the piece, so a count of 12 would not match a line that says
    // 120.
    const std::string countLine =
        "verbos.verbos.Count: " + std::to_string(bundledBank().verbos.size()) + "\"";
    // One line is expected here in each round, and one again after the way back, so a reading of
    // the log has to give only what came since the reading before.
    EXPECT_EQ(count(log, countLine), 1u);

    // The verb's viewer, cell by cell; the strips take their colour on the first frame.
    const Verbo& verb = *verbs[g.verb];
    ASSERT_EQ(app.send("tap parentPrefab/" + std::to_string(g.verb)), "ok");
    ASSERT_EQ(app.value("scene"), "\"VisorVerboConsultaScene\"");
    ASSERT_EQ(app.send("frame"), "ok");
    EXPECT_NE(app.value("state").find("\"VerbSelected\":" + json::quote(verb.verbo)),
              std::string::npos);
    EXPECT_EQ(app.value("get bannerTxt text"), json::quote(g.title));
    EXPECT_EQ(app.value("get banner color"), g.light);
    EXPECT_EQ(app.value("get banner2 color"), g.dark);
    EXPECT_EQ(app.value("get verbTxt text"), json::quote(verb.verbo));
    EXPECT_EQ(app.value("get imgVerb picture"), json::quote(verb.mini.name));
    ASSERT_EQ(app.value("get parentPrefab children"), std::to_string(verb.tenses().size()));
    // Counts the rows of the verb, blank ones included, to compare with the lines the viewer logs.
    std::size_t lines = 0;
    for (std::size_t t = 0; t < verb.tenses().size(); ++t) {
      const Conjugacion& c = verb.tenses()[t];
      std::string cell = "parentPrefab/" + std::to_string(t);
      EXPECT_EQ(app.value("get " + cell + ".tiempo text"), json::quote(TenseTitle(c.forma)));
      EXPECT_EQ(app.value("get " + cell + "/0 color"), g.dark);
      for (std::size_t h = 0; h < c.tiempos.size(); ++h) {
        // A line under four bytes cannot hold a subject and a verb in brackets. Its row is still
        // there, with both texts empty.
        bool marked = c.tiempos[h].size() >= 4;
        LineParts parts = SplitConjugationLine(c.tiempos[h]);
        // Carries the closing bracket of the index: row 0 gives "0]", which completes ".sujetos["
        // and ".verbos[" below.
        std::string row = std::to_string(h) + "]";
        // The subject is shown with a capital and the verb as it stands in the bank: "[je] [suis]"
        // gives "Je" and "suis".
        EXPECT_EQ(app.value("get " + cell + ".sujetos[" + row + " text"),
                  json::quote(marked ? CapitalizeSentences(parts.sujeto) : ""));
        EXPECT_EQ(app.value("get " + cell + ".verbos[" + row + " text"),
                  json::quote(marked ? parts.verbo : ""));
        ++lines;
      }
    }
    log = app.value("log");
    // The viewer logs a line for each row it fills, placeholders too. The log was last read before
    // the viewer opened, so the lines of earlier verbs are not counted.
    EXPECT_EQ(count(log, "[\"info\",\"Numero de conjugaciones: "), lines);

    // Back to the same list, then home.
    ASSERT_EQ(app.send("tap @goBack"), "ok");
    ASSERT_EQ(app.value("scene"), "\"VerbSelectorConsultaScene\"");
    EXPECT_EQ(app.value("get parentPrefab children"), std::to_string(verbs.size()));
    EXPECT_EQ(app.value("get parentPrefab/" + std::to_string(g.verb) + " text"),
              json::quote(verb.verbo));
    // Going back builds the list again, which logs its count line once more.
    EXPECT_EQ(count(app.value("log"), countLine), 1u);
    ASSERT_EQ(app.send("tap @goHome"), "ok");
  }
  EXPECT_EQ(app.quit(), 0);
}

// Uses "aller" because it has both special cases: a compound tense with two forms, and an
// imperative without a first person.
TEST(ReferenceFlow, TheViewerShowsAlternativeFormsAndPlaceholderRows) {
  DriveClient app;
  app.send("tap @goToVerbos");
  app.send("tap @goToVerbs(2)");
  ASSERT_EQ(app.send("tap \"aller\""), "ok");
  app.send("frame");
  EXPECT_EQ(app.value("get parentPrefab/2.tiempo text"), "\"PASSÉ COMPOSÉ\"");
  EXPECT_EQ(app.value("get parentPrefab/2.sujetos[0] text"), "\"Je\"");
  // The viewer shows both forms with the slash between them instead of choosing one.
  EXPECT_EQ(app.value("get parentPrefab/2.verbos[0] text"), "\"suis allé/suis allée\"");
  EXPECT_EQ(app.value("get parentPrefab/1.tiempo text"), "\"IMPÉRATIF\"");
  // Row 0 is the missing first person. It stays as a blank row, so "(tu)" keeps index 1 as in the
  // other tenses.
  EXPECT_EQ(app.value("get parentPrefab/1.sujetos[0] text"), "\"\"");
  EXPECT_EQ(app.value("get parentPrefab/1.verbos[0] text"), "\"\"");
  EXPECT_EQ(app.value("get parentPrefab/1.sujetos[1] text"), "\"(tu)\"");
  EXPECT_EQ(app.value("get parentPrefab/1.verbos[1] text"), "\"va\"");
  // The blank row is logged as well, at index 0 of 6 and with nothing after "conjug: ".
  EXPECT_NE(app.value("log").find("[\"info\",\"Numero de conjugaciones: 6, indice: 0, conjug: \"]"),
            std::string::npos);
  // Back twice reaches the group picker, and its back button the home screen.
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  EXPECT_EQ(app.value("scene"), "\"SelectorVerbosCnsultaScene\"");
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  EXPECT_EQ(app.value("scene"), "\"MainScene\"");
  EXPECT_EQ(app.quit(), 0);
}

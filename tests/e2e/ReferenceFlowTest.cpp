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

// Drives the app through text commands and compares each answer, which comes back as JSON text,
// with values worked out from the verb bank. The bank is loaded once and shared, `verbsOf` picks a
// group's verbs out of it, and `kGroups` holds the titles and colours expected on screen. The
// first test makes one pass per group, from the home screen to a verb's viewer and back, so a pass
// relies on the previous one having returned home. The second checks fixed strings for one verb
// instead of values computed from the bank.
const VerbBank& bundledBank() {
  static const VerbBank bank = loadBank(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml");
  return bank;
}

// Keeps the bank's order, which the button indexes rely on. The pointers stay valid because they
// point into the static bank; a number that matches no group gives an empty list.
std::vector<const Verb*> verbsOf(int group) {
  std::vector<const Verb*> out;
  for (const Verb& v : bundledBank().verbs)
    if (static_cast<int>(v.group) == group) out.push_back(&v);
  return out;
}

// What one pass expects. `group` is both the argument of `goToVerbs` and the numeric value of the
// verbs' group, and the colours are compared as text, so their digits must match the app's answer
// exactly.
struct Group {
  int group;
  const char* title;
  const char* light;
  const char* dark;
  // Zero-based, and it must stay below the group's verb count because it indexes the vector
  // directly.
  std::size_t verb;  // which button of the list to open
};

const Group kGroups[] = {
    {0, "Verbes auxiliaires", "[0.75686276,0.8745098,0.8666667,1]",
     "[0.12156863,0.47843137,0.43529412,1]", 1},
    {1, "Verbes en <i>-er</i>", "[0.8862745,0.94509804,0.9647059,1]",
     "[0.18431373,0.45490196,0.52156866,1]", 4},
    {2, "Autres verbes", "[0.96862745,0.8039216,0.7490196,1]",
     "[0.72156864,0.2745098,0.10980392,1]", 0},
};

}  // namespace

TEST(ReferenceFlow, FromHomeIntoEachGroupAndEveryCellOfAVerb) {
  DriveClient app({"--seed", "4"});
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.title);
    ASSERT_EQ(app.value("scene"), "\"Home\"");
    ASSERT_EQ(app.send("tap @openReference"), "ok");
    ASSERT_EQ(app.value("scene"), "\"ReferenceGroups\"");
    ASSERT_EQ(app.send("tap @goToVerbs(" + std::to_string(g.group) + ")"), "ok");
    ASSERT_EQ(app.value("scene"), "\"ReferenceVerbList\"");
    // Position 1 is just after the opening brace, so this also requires `referenceGroup` to be the
    // first key of the state.
    EXPECT_EQ(app.value("state").find("\"referenceGroup\":" + std::to_string(g.group)), 1u);
    EXPECT_EQ(app.value("get bannerLabel text"), json::quote(g.title));
    EXPECT_EQ(app.value("get banner color"), g.light);

    // Every verb of the group, in bank order.
    std::vector<const Verb*> verbs = verbsOf(g.group);
    // Stops here on a different count, before the loop asks for buttons by index.
    ASSERT_EQ(app.value("get verbButtonParent children"), std::to_string(verbs.size()));
    for (std::size_t i = 0; i < verbs.size(); ++i) {
      std::string button = "verbButtonParent/" + std::to_string(i);
      EXPECT_EQ(app.value("get " + button + " text"), json::quote(verbs[i]->name));
      EXPECT_EQ(app.value("get " + button + ".verbPicture picture"),
                json::quote(verbs[i]->picture.name));
    }

    // The verb's viewer, cell by cell; the strips take their colour on the first frame.
    const Verb& verb = *verbs[g.verb];
    ASSERT_EQ(app.send("tap verbButtonParent/" + std::to_string(g.verb)), "ok");
    ASSERT_EQ(app.value("scene"), "\"VerbViewer\"");
    ASSERT_EQ(app.send("frame"), "ok");
    EXPECT_NE(app.value("state").find("\"viewedVerb\":" + json::quote(verb.name)),
              std::string::npos);
    EXPECT_EQ(app.value("get bannerLabel text"), json::quote(g.title));
    EXPECT_EQ(app.value("get banner color"), g.light);
    EXPECT_EQ(app.value("get verbStrip color"), g.dark);
    EXPECT_EQ(app.value("get verbLabel text"), json::quote(verb.name));
    EXPECT_EQ(app.value("get verbPicture picture"), json::quote(verb.picture.name));
    ASSERT_EQ(app.value("get cellParent children"), std::to_string(verb.tenses().size()));
    for (std::size_t t = 0; t < verb.tenses().size(); ++t) {
      const TenseTable& c = verb.tenses()[t];
      std::string cell = "cellParent/" + std::to_string(t);
      EXPECT_EQ(app.value("get " + cell + ".titleLabel text"), json::quote(TenseTitle(c.tense)));
      EXPECT_EQ(app.value("get " + cell + "/0 color"), g.dark);
      for (std::size_t h = 0; h < c.lines.size(); ++h) {
        // A line shorter than four characters counts as a placeholder, and both its labels must be
        // empty. "[je] [suis]" has 11, so its parts are expected on screen.
        bool marked = c.lines[h].size() >= 4;
        LineParts parts = SplitConjugationLine(c.lines[h]);
        // Closes the index opened in the queries below: with t = 0 and h = 5 the first one reads
        // "get cellParent/0.subjectLabels[5] text".
        std::string row = std::to_string(h) + "]";
        // Only the subject is capitalised; the verb part is expected just as the split returns it.
        EXPECT_EQ(app.value("get " + cell + ".subjectLabels[" + row + " text"),
                  json::quote(marked ? CapitalizeSentences(parts.subject) : ""));
        EXPECT_EQ(app.value("get " + cell + ".formLabels[" + row + " text"),
                  json::quote(marked ? parts.verbPart : ""));
      }
    }

    // Back to the same list, then home.
    ASSERT_EQ(app.send("tap @goBack"), "ok");
    ASSERT_EQ(app.value("scene"), "\"ReferenceVerbList\"");
    EXPECT_EQ(app.value("get verbButtonParent children"), std::to_string(verbs.size()));
    EXPECT_EQ(app.value("get verbButtonParent/" + std::to_string(g.verb) + " text"),
              json::quote(verb.name));
    ASSERT_EQ(app.send("tap @goHome"), "ok");
  }
  EXPECT_EQ(app.quit(), 0);
}

// The expected texts are written out, so they don't depend on `SplitConjugationLine` or
// `CapitalizeSentences` as the cell checks above do.
TEST(ReferenceFlow, TheViewerShowsAlternativeFormsAndPlaceholderRows) {
  DriveClient app;
  app.send("tap @openReference");
  app.send("tap @goToVerbs(2)");
  ASSERT_EQ(app.send("tap \"aller\""), "ok");
  app.send("frame");
  EXPECT_EQ(app.value("get cellParent/2.titleLabel text"), "\"PASSÉ COMPOSÉ\"");
  EXPECT_EQ(app.value("get cellParent/2.subjectLabels[0] text"), "\"Je\"");
  EXPECT_EQ(app.value("get cellParent/2.formLabels[0] text"), "\"suis allé/suis allée\"");
  EXPECT_EQ(app.value("get cellParent/1.titleLabel text"), "\"IMPÉRATIF\"");
  // The imperative has no "je" form, so row 0 stays blank and "tu" keeps its place at row 1.
  EXPECT_EQ(app.value("get cellParent/1.subjectLabels[0] text"), "\"\"");
  EXPECT_EQ(app.value("get cellParent/1.formLabels[0] text"), "\"\"");
  EXPECT_EQ(app.value("get cellParent/1.subjectLabels[1] text"), "\"(tu)\"");
  EXPECT_EQ(app.value("get cellParent/1.formLabels[1] text"), "\"va\"");
  // Back twice reaches the group picker, and its back button the home screen.
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  EXPECT_EQ(app.value("scene"), "\"ReferenceGroups\"");
  ASSERT_EQ(app.send("tap @goBack"), "ok");
  EXPECT_EQ(app.value("scene"), "\"Home\"");
  EXPECT_EQ(app.quit(), 0);
}

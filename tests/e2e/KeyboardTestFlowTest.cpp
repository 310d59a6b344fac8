// A whole test typed from the keyboard on a small phone (720 x 1600), in drive mode: the field
// has the focus from the start, every answer is typed and Enter goes on, the last Enter opens
// the hand-in panel, which counts the empty answers; what the learner needs stays on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriveClient.h"
#include "support/DriveReadings.h"

namespace {

// The first form of a line: "[j'] [ai été]" gives "ai été".
std::string firstForm(const std::string& line) {
  const std::size_t start = line.find("] [") + 3;
  const std::string verb = line.substr(start, line.size() - 1 - start);
  return verb.substr(0, verb.find('/'));
}

}  // namespace

TEST(KeyboardTestFlow, AWholeTestTypedFromTheKeyboardOnASmallPhone) {
  DriveClient app({"--seed", "5", "--screen", "720x1600"});
  for (const char* step :
       {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(10)", "tap @startTest", "frame"})
    ASSERT_EQ(app.send(step), "ok") << step;
  const std::vector<Question> items = testItems(app);
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(app.value("get handInButton visible"), "true");
  std::vector<std::string> forms;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    // The item on the card, read from its labels: reading moves nothing and takes no focus.
    const Question& item = items[static_cast<std::size_t>(i)];
    ASSERT_TRUE(shows(app, item)) << "the card does not show item " << i;
    forms.push_back(firstForm(item.line));
    EXPECT_EQ(app.value("get answerField visible"), "true");
    EXPECT_EQ(
        app.value("get " + std::string(i < 19 ? "nextButton" : "previousButton") + " visible"),
        "true");
    // Item 7 is left empty; no tap on the field is ever needed.
    if (i != 7) {
      ASSERT_EQ(app.send("type " + forms[static_cast<std::size_t>(i)]), "ok");
    }
    ASSERT_EQ(app.send("key enter"), "ok");
  }
  EXPECT_EQ(app.value("get handInPanel shown"), "true");
  EXPECT_EQ(app.value("get emptyWarningLabel text"),
            "\"Attention\u00A0: il te reste 1 réponse vide.\"");
  EXPECT_EQ(app.value("get emptyWarningLabel visible"), "true");
  // The back key cancels the panel and gives the field back; Shift+Tab steps back to item 7.
  ASSERT_EQ(app.send("key escape"), "ok");
  EXPECT_EQ(app.value("get handInPanel shown"), "false");
  for (int i = 0; i < 12; ++i) ASSERT_EQ(app.send("key shift+tab"), "ok");
  ASSERT_EQ(app.send("type " + forms[7]), "ok");
  ASSERT_EQ(app.send("tap @askHandIn"), "ok");
  EXPECT_EQ(app.value("get emptyWarningLabel text"), "\"Toutes tes réponses sont remplies.\"");
  ASSERT_EQ(app.send("tap @handIn"), "ok");
  EXPECT_EQ(app.value("get gradeBadges[0] text"), "\"20/20\"");
  EXPECT_EQ(app.quit(), 0);
}

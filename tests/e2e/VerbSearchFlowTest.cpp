// Finding verbs by typing, in drive mode: the reference's verb list and the picker show only the
// rows that match ("etre", "lev"); then a typed test and a tapped mountain run on pronominal
// verbs only, ticked through the picker's search.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Json.h"
#include "support/DriveClient.h"
#include "support/DriveReadings.h"
#include "support/ScratchFolder.h"

namespace {

int number(const std::string& answer) {
  return std::stoi(answer);
}

// The texts of the shown children of a list: "verbButtonParent/i" or "verbRows[i]".
std::vector<std::string> shownRows(DriveClient& app, const std::string& list, bool field) {
  const int count = field ? 0 : number(app.value("get " + list + " children"));
  std::vector<std::string> out;
  for (int i = 0;; ++i) {
    if (!field && i >= count) break;
    const std::string target =
        field ? list + "[" + std::to_string(i) + "]" : list + "/" + std::to_string(i);
    const std::string shown = app.value("get " + target + " shown");
    if (shown != "true" && shown != "false") break;  // past the list's end
    if (shown == "true") out.push_back(app.value("get " + target + " text"));
  }
  return out;
}

// A form of a pronominal verb as the stages show it, which carries its pronoun: "me tais",
// "t'habilles", "nous sommes tus", "tais-toi".
bool carriesPronoun(const std::string& form) {
  for (const char* pronoun : {"\"me ", "\"m'", "\"te ", "\"t'", "\"se ", "\"s'", "\"nous ",
                              "\"vous ", "-toi\"", "-nous\"", "-vous\""})
    if (form.find(pronoun) != std::string::npos) return true;
  return false;
}

std::vector<std::string> quoted(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(json::quote(n));
  return out;
}

// From the picker of either flow: unticks the auxiliaries, then ticks each verb found by
// typing its name in the search field.
void tickOnly(DriveClient& app, const std::vector<std::string>& verbs) {
  ASSERT_EQ(app.send("tap @selectAllVerbsFromFoldBar(0)"), "ok");
  ASSERT_EQ(app.send("frame"), "ok");
  ASSERT_EQ(app.value("get auxiliaryVerbToggles[2] on"), "false");
  for (const std::string& verb : verbs) {
    if (app.value("get clearSearchButton shown") == "true") {
      ASSERT_EQ(app.send("tap @clearSearch"), "ok");
    }
    ASSERT_EQ(app.send("tap searchField"), "ok");
    ASSERT_EQ(app.send("type " + verb), "ok");
    ASSERT_EQ(app.send("tap \"" + verb + "\""), "ok") << verb;
  }
  ASSERT_EQ(app.send("frame"), "ok");
}

}  // namespace

TEST(VerbSearchFlow, TheVerbListShowsOnlyTheVerbsThatMatchAndEveryVerbOnceCleared) {
  DriveClient app;
  struct Case {
    int group;
    std::string typed;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {0, "etre", {"être"}},
      {1, "lev", {"lever", "se lever"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(app.send("tap @openReference"), "ok");
    ASSERT_EQ(app.send("tap @goToVerbs(" + std::to_string(c.group) + ")"), "ok");
    const std::vector<std::string> all = shownRows(app, "verbButtonParent", false);
    ASSERT_EQ(app.send("tap searchField"), "ok");
    ASSERT_EQ(app.send("type " + c.typed), "ok");
    EXPECT_EQ(shownRows(app, "verbButtonParent", false), quoted(c.rows));
    EXPECT_EQ(app.value("get noMatchNotice shown"), "false");
    ASSERT_EQ(app.send("tap @clearSearch"), "ok");
    EXPECT_EQ(shownRows(app, "verbButtonParent", false), all);
    ASSERT_EQ(app.send("tap @goHome"), "ok");
  }
  EXPECT_EQ(app.quit(), 0);
}

TEST(VerbSearchFlow, ThePickerShowsOnlyTheRowsThatMatchAndEveryRowOnceCleared) {
  DriveClient app;
  ASSERT_EQ(app.send("tap @goToTest"), "ok");
  ASSERT_EQ(app.value("scene"), "\"VerbTensePicker\"");
  ASSERT_EQ(app.send("tap searchField"), "ok");
  ASSERT_EQ(app.send("type etre"), "ok");
  EXPECT_EQ(shownRows(app, "verbRows", true), quoted({"être"}));
  ASSERT_EQ(app.send("tap @clearSearch"), "ok");
  const std::vector<std::string> all = shownRows(app, "verbRows", true);
  EXPECT_GE(all.size(), 160u);
  ASSERT_EQ(app.send("tap searchField"), "ok");
  ASSERT_EQ(app.send("type lev"), "ok");
  EXPECT_EQ(shownRows(app, "verbRows", true), quoted({"lever", "se lever"}));
  EXPECT_EQ(app.value("get auxiliaryVerbToggles[0] shown"), "false");
  EXPECT_EQ(app.value("get erVerbToggles[0] shown"), "true");
  EXPECT_EQ(app.quit(), 0);
}

TEST(VerbSearchFlow, ATestOnPronominalVerbsOnlyTypedRightScoresTwentyOutOfTwenty) {
  const ScratchFolder store("pronominal-test");
  DriveClient app({"--seed", "3", "--store", store.path.string()});
  ASSERT_EQ(app.send("tap @goToTest"), "ok");
  tickOnly(app, {"se lever", "s'asseoir", "s'en aller"});
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.value("scene"), "\"TestDuration\"");
  ASSERT_EQ(app.send("tap @pickDuration(10)"), "ok");
  ASSERT_EQ(app.send("tap @startTest"), "ok");
  ASSERT_EQ(app.value("scene"), "\"TimedTest\"");

  const std::string state = app.value("state");
  ASSERT_EQ(questions(state, "questionPool").size(), 3u * 45u);
  const std::vector<Question> items = questions(state, "asked");
  ASSERT_EQ(items.size(), 20u);
  for (const char* verb : {"se lever", "s'asseoir", "s'en aller"})
    EXPECT_NE(state.find("\"verb\":\"" + std::string(verb) + "\""), std::string::npos) << verb;
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(app.send("tap itemSquares[" + std::to_string(i) + "]"), "ok");
    const Question& item = items[static_cast<std::size_t>(i)];
    ASSERT_TRUE(shows(app, item)) << "the card does not show item " << i;
    SCOPED_TRACE(item.line);
    const std::size_t sep = item.line.find("] [");
    std::string forms = item.line.substr(sep + 3, item.line.size() - sep - 4);
    ASSERT_EQ(app.send("tap answerField"), "ok");
    // The last accepted form, not the one the exercises show ("m'assois", "t'es levée").
    ASSERT_EQ(app.send("type " + forms.substr(forms.rfind('/') + 1)), "ok");
  }
  ASSERT_EQ(app.send("tap @askHandIn"), "ok");
  ASSERT_EQ(app.send("tap @handIn"), "ok");
  EXPECT_EQ(app.value("get gradeBadges[0] text"), "\"20/20\"");
  EXPECT_EQ(app.quit(), 0);
}

TEST(VerbSearchFlow, AMountainRunOnPronominalVerbsOnlyTappedRightIsWon) {
  DriveClient app({"--seed", "11"});
  ASSERT_EQ(app.send("tap @openTraining"), "ok");
  ASSERT_EQ(app.send("tap @pickStyle(1)"), "ok");
  ASSERT_EQ(app.send("tap @pickCount(5)"), "ok");
  tickOnly(app, {"se taire", "s'habiller"});
  ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
  ASSERT_EQ(app.value("scene"), "\"MountainStage\"");
  ASSERT_EQ(app.send("frame"), "ok");
  const std::set<std::string> verbs = {"\"SE TAIRE\"", "\"S'HABILLER\""};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_TRUE(verbs.count(app.value("get verbLabel text"))) << app.value("get verbLabel text");
    const std::string right = stageAnswer(app);
    int chosen = 0;
    for (int i = 1; i <= 3; ++i) {
      const std::string option = app.value("get optionLabels[" + std::to_string(i - 1) + "] text");
      EXPECT_TRUE(carriesPronoun(option)) << option;
      if (option == right) chosen = i;
    }
    ASSERT_NE(chosen, 0) << right;
    ASSERT_EQ(app.send("tap optionLabels[" + std::to_string(chosen - 1) + "]"), "ok");
    EXPECT_EQ(app.value("get verdictLabel text"), "\"Bravo\u00A0!\"");
    ASSERT_EQ(app.send("tap continueButton"), "ok");
    ASSERT_EQ(app.send("frame"), "ok");
  }
  EXPECT_EQ(app.value("get endPanel shown"), "true");
  EXPECT_EQ(app.quit(), 0);
}

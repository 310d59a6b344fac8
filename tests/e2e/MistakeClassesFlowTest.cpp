// A test played through the real binary with one answer of each kind of mistake the drawn
// items allow: each item's mistake line is read back from its detail panel and from the list,
// and "Refaire mes erreurs" then opens a mountain run over exactly the items missed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/AnswerMarking.h"
#include "model/BankLoader.h"
#include "model/ConjugationLine.h"
#include "model/MistakeClassifier.h"
#include "model/VerbGloss.h"
#include "support/DriveClient.h"
#include "support/DriveReadings.h"

namespace {

std::string unquote(const std::string& json) {
  return json.size() >= 2 ? json.substr(1, json.size() - 2) : json;
}

const std::map<std::string, std::string> kOtherAux = {
    {"ai", "suis"},       {"as", "es"},       {"a", "est"},          {"avons", "sommes"},
    {"avez", "êtes"},     {"ont", "sont"},    {"avais", "étais"},    {"avait", "était"},
    {"avions", "étions"}, {"aviez", "étiez"}, {"avaient", "étaient"}};

// An answer to `q` that makes the mistake `kind`, if the item allows one.
std::optional<std::string> answerOfKind(MistakeKind kind, const Question& q, const Verb& v) {
  const std::string form = DisplayForm(SplitConjugationLine(q.line).verbPart);
  std::size_t person = 0;
  const TenseTable* own = nullptr;
  for (const TenseTable& c : v.tenses())
    for (std::size_t k = 0; k < c.lines.size(); ++k)
      if (c.tense == q.tense && c.lines[k] == q.line) own = &c, person = k;
  auto formOf = [](const std::string& line) {
    return DisplayForm(SplitConjugationLine(line).verbPart);
  };
  const bool compound = q.tense == Tense::PASSÉ_COMPOSÉ || q.tense == Tense::PLUS_QUE_PARFAIT;
  switch (kind) {
    case MistakeKind::Empty:
      return "";
    case MistakeKind::Other:
      return "zzz";
    case MistakeKind::Ending:
      if (form.size() >= 3 && form.find(' ') == std::string::npos) return form + "x";
      return std::nullopt;
    case MistakeKind::Accent:
      for (const char* letter : {"é", "è", "ê", "â", "î", "ô", "û"})
        if (std::size_t at = form.find(letter); at != std::string::npos)
          return form.substr(0, at) + "e" + form.substr(at + 2);
      return std::nullopt;
    case MistakeKind::Agreement:
      if (compound) return form + "s";
      return std::nullopt;
    case MistakeKind::Auxiliary:
      if (compound)
        if (auto it = kOtherAux.find(form.substr(0, form.find(' '))); it != kOtherAux.end())
          return it->second + form.substr(form.find(' '));
      return std::nullopt;
    case MistakeKind::OtherPerson:
      if (own)
        for (const std::string& line : own->lines)
          if (line.size() >= 3 && !IsRightAnswer(formOf(line), q.line)) return formOf(line);
      return std::nullopt;
    case MistakeKind::OtherTense:
      for (const TenseTable& c : v.tenses())
        if (c.tense != q.tense && person < c.lines.size() && c.lines[person].size() >= 3 &&
            !IsRightAnswer(formOf(c.lines[person]), q.line))
          return formOf(c.lines[person]);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

TEST(MistakeClassesFlow, EachMistakeIsNamedInTheDetailAndTheListThenRedone) {
  const VerbBank bank = loadBank(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml");
  DriveClient app({"--seed", "5"});
  for (const char* step :
       {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(15)", "tap @startTest"})
    ASSERT_EQ(app.send(step), "ok") << step;
  ASSERT_EQ(app.send("frame"), "ok");
  const std::vector<Question> items = testItems(app);
  std::vector<std::string> infos;
  for (const Question& item : items) {
    ASSERT_FALSE(item.line.empty()) << "item " << infos.size() << " is not in the pool";
    infos.push_back(item.line);
  }

  // One item per kind the drawn items allow, in this order; the rest typed right.
  std::vector<MistakeKind> wanted = {MistakeKind::Empty,       MistakeKind::Auxiliary,
                                     MistakeKind::Agreement,   MistakeKind::Accent,
                                     MistakeKind::OtherPerson, MistakeKind::OtherTense,
                                     MistakeKind::Ending,      MistakeKind::Other};
  std::vector<std::string> lines(20), typed(20);
  std::set<MistakeKind> covered;
  std::vector<int> missed;
  for (int i = 0; i < 20; ++i) {
    const Question& q = items[static_cast<std::size_t>(i)];
    const Verb* v = FindVerb(bank, q.verb);
    ASSERT_NE(v, nullptr);
    std::string answer = DisplayForm(SplitConjugationLine(q.line).verbPart);
    for (MistakeKind kind : wanted) {
      if (covered.count(kind)) continue;
      const auto made = answerOfKind(kind, q, *v);
      if (!made) continue;
      const Mistake m = ClassifyMistake(*made, q, bank);
      if (m.kind != kind) continue;
      answer = *made;
      lines[static_cast<std::size_t>(i)] = m.french;
      covered.insert(kind);
      missed.push_back(i);
      break;
    }
    typed[static_cast<std::size_t>(i)] = answer;
    ASSERT_EQ(app.send("tap itemSquares[" + std::to_string(i) + "]"), "ok");
    ASSERT_EQ(app.send("tap answerField"), "ok");
    if (!answer.empty()) ASSERT_EQ(app.send("type " + answer), "ok");
  }
  EXPECT_GE(covered.size(), 7u) << "the drawn items allow too few kinds";

  ASSERT_EQ(app.send("tap @askHandIn"), "ok");
  ASSERT_EQ(app.send("tap @handIn"), "ok");
  ASSERT_EQ(app.send("tap @showReview"), "ok");
  for (int i : missed) {
    ASSERT_EQ(app.send("tap reviewSquareParent/" + std::to_string(i)), "ok");
    EXPECT_EQ(unquote(app.value("get mistakeLabel text")), lines[static_cast<std::size_t>(i)]) << i;
    ASSERT_EQ(app.send("tap @hideDetail"), "ok");
  }
  ASSERT_EQ(app.send("tap \"Voir la liste\""), "ok");
  for (int i : missed)
    EXPECT_EQ(unquote(app.value("get listRowParent/" + std::to_string(i) + "/3 text")),
              lines[static_cast<std::size_t>(i)])
        << i;
  ASSERT_EQ(app.send("tap @toggleList"), "ok");

  // The same test played again: from its grade panel the redo runs exactly the missed items,
  // as a mountain run, and adds no result to the one record of the test.
  DriveClient again({"--seed", "5"});
  for (const char* step :
       {"tap @goToTest", "tap @confirmChoice", "tap @pickDuration(15)", "tap @startTest"})
    ASSERT_EQ(again.send(step), "ok") << step;
  ASSERT_EQ(again.send("frame"), "ok");
  std::vector<std::string> againInfos;
  for (const Question& item : testItems(again)) againInfos.push_back(item.line);
  ASSERT_EQ(againInfos, infos);
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(again.send("tap itemSquares[" + std::to_string(i) + "]"), "ok");
    ASSERT_EQ(again.send("tap answerField"), "ok");
    if (!typed[static_cast<std::size_t>(i)].empty())
      ASSERT_EQ(again.send("type " + typed[static_cast<std::size_t>(i)]), "ok");
  }
  ASSERT_EQ(again.send("tap @askHandIn"), "ok");
  ASSERT_EQ(again.send("tap @handIn"), "ok");
  const std::string prefs = again.value("prefs");
  ASSERT_EQ(again.send("tap \"Refaire mes erreurs\""), "ok");
  EXPECT_EQ(again.value("scene"), "\"MountainStage\"");
  // The run's pool is the missed items in item order; the stage asks its own shuffle of them.
  const std::string state = again.value("state");
  std::vector<std::string> expected;
  for (int i : missed) expected.push_back(infos[static_cast<std::size_t>(i)]);
  EXPECT_EQ(questionLines(state, "questionPool"), expected);
  std::vector<std::string> asked = questionLines(state, "asked");
  std::sort(asked.begin(), asked.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(again.value("prefs"), prefs);
}

#pragma once
// The test screen opened on the real layout, with a question list of real bank lines.

#include <string>
#include <vector>

#include "model/AppState.h"
#include "model/ConjugationLine.h"
#include "platform/Image.h"
#include "support/TestApp.h"
#include "timedtest/ReviewSquare.h"
#include "timedtest/TimedTest.h"

// Every marked line of the bank's verbs, in bank order: verb by verb, tense by tense.
inline std::vector<Question> bankQuestions(const VerbBank& bank) {
  std::vector<Question> out;
  for (const Verb& v : bank.verbs)
    for (const TenseTable& c : v.tenses())
      for (const std::string& line : c.lines)
        if (!IsPlaceholderLine(line)) out.push_back({c.tense, v.name, line});
  return out;
}

struct TestScreen : ::testing::Test {
  // Opens the test on the first `count` bank questions; every draw of the shuffle keeps the
  // order (the scripted source gives the lower bound once its draws run out).
  void open(std::size_t count = 20, int seconds = 600) {
    auto all = bankQuestions(app.context.bank);
    all.resize(count);
    questions = all;
    AppState& g = app.state;
    g.questionPool = all;
    g.testSeconds = seconds;
    g.questionCount = 20;
    g.forTimedTest = true;
    app.open("TimedTest");
  }
  TimedTest& test() { return app.controller<TimedTest>(); }
  // Item i of the run (the scripted draws keep the list's order).
  const Question& shown(int i) { return *test().run().item(i); }
  // Types into the input field as the learner does: tap it, then type.
  void type(const std::string& text) {
    ASSERT_TRUE(app.tap(&test().answerField->object()));
    ASSERT_TRUE(app.runtime.typeText(text));
  }
  void handIn() {
    ASSERT_TRUE(app.tap(test().handInButton));
    ASSERT_TRUE(app.tap(app.find("Canvas/HandInPanel/Card/Confirm")));
  }
  ReviewSquare* square(int i) { return test().reviewSquareParent->child(i)->get<ReviewSquare>(); }

  TestApp app;
  std::vector<Question> questions;
};

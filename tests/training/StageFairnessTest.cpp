// Every question of the bundled bank played in both stages, over several seeds: no question
// shows two options that read alike, the right answer is always offered, and an option turns
// green exactly when it answers the question (the question's own, or a person or form that
// shares a form with it), so no wrong option is ever an accepted answer.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "platform/Image.h"
#include "training/FlatStage.h"
#include "training/MountainStage.h"
#include "training/OptionButtonParts.h"
#include "training/StageFixture.h"

namespace {

const std::vector<std::uint32_t> kSeeds = {3, 13, 24, 51, 97};

// Every marked line of one verb, over all its tenses.
std::vector<Question> verbPool(const Verb& v) {
  std::vector<Question> pool;
  for (const TenseTable& c : v.tenses())
    for (const std::string& line : c.lines)
      if (!IsPlaceholderLine(line)) pool.push_back({c.tense, v.name, line});
  return pool;
}

// The captions a right answer may read as in the flat stage: the subjects of every person of
// the question's tense that shares a form with it.
std::set<std::string> flatRightCaptions(const Verb& v, const Question& q) {
  const std::string asked = SplitConjugationLine(q.line).verbPart;
  std::set<std::string> right;
  for (const TenseTable& c : v.tenses())
    if (c.tense == q.tense)
      for (const std::string& line : c.lines)
        if (!IsPlaceholderLine(line) && SameAnswer(SplitConjugationLine(line).verbPart, asked))
          right.insert(NormalizeAnswer(CapitalizeSentences(SplitConjugationLine(line).subject)));
  return right;
}

template <class Stage>
struct Sweep : StageFixture<Stage> {
  Sweep(const char* screen, StageStyle style) : StageFixture<Stage>(screen, style, bundledBank()) {}

  // Plays every question of every verb, answering each one right, and checks each question.
  // `rightCaption` says whether an option reading so answers the question on screen.
  template <class RightCaption>
  void playEveryQuestion(RightCaption rightCaption) {
    int questions = 0;
    for (std::uint32_t seed : kSeeds) {
      std::mt19937 draws(seed);
      for (const Verb& v : this->bank().verbs) {
        SCOPED_TRACE(v.name + " seed " + std::to_string(seed));
        const std::vector<Question> pool = verbPool(v);
        // Scripted draws (each clamped into its range) stand in for the seeded source.
        for (int i = 0; i < 20 * static_cast<int>(pool.size()); ++i)
          this->app.random.push(static_cast<int>(draws() % 8));
        this->start(pool, static_cast<int>(pool.size()));
        Stage& stage = this->stage();
        for (std::size_t n = 0; n < pool.size(); ++n) {
          const Question& q = stage.questions()[n];
          SCOPED_TRACE(q.line + " in " + TenseTitle(q.tense));
          checkQuestion(stage, v, q, rightCaption);
          ++questions;
          stage.goOn();
          this->app.frame();
        }
        ASSERT_TRUE(stage.endPanel->activeSelf());
      }
    }
    EXPECT_GT(questions, 10000);
  }

  template <class RightCaption>
  void checkQuestion(Stage& stage, const Verb& v, const Question& q, RightCaption rightCaption) {
    Object* rightOption = nullptr;
    std::set<std::string> read;
    for (Object* option : stage.optionButtons) {
      const std::string caption = option->findInTree<Text>()->text();
      EXPECT_TRUE(read.insert(NormalizeAnswer(caption)).second) << "twice: " << caption;
      if (caption == stage.correctOne) rightOption = option;
    }
    ASSERT_NE(rightOption, nullptr) << "right answer not offered: " << stage.correctOne;
    stage.optionTapped(rightOption);
    EXPECT_EQ(stage.verdictLabel->text(), "Bravo\u00A0!");
    for (Object* option : stage.optionButtons) {
      const std::string caption = option->findInTree<Text>()->text();
      const bool green = option->get<OptionButtonParts>()->backgroundImage->color() == kGreen;
      EXPECT_EQ(green, rightCaption(v, q, caption)) << caption;
    }
  }
};

struct FlatSweep : Sweep<FlatStage> {
  FlatSweep() : Sweep("FlatStage", StageStyle::Flat) {}
};
struct MountainSweep : Sweep<MountainStage> {
  MountainSweep() : Sweep("MountainStage", StageStyle::Mountain) {}
};

}  // namespace

TEST_F(FlatSweep, EveryQuestionOffersDistinctOptionsAndNoWrongOneAnswersIt) {
  playEveryQuestion([](const Verb& v, const Question& q, const std::string& caption) {
    return flatRightCaptions(v, q).count(NormalizeAnswer(caption)) > 0;
  });
}

TEST_F(MountainSweep, EveryQuestionOffersDistinctOptionsAndNoWrongOneAnswersIt) {
  playEveryQuestion([](const Verb&, const Question& q, const std::string& caption) {
    return IsRightAnswer(caption, q.line);
  });
}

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
#include "training/BtnEntrenamientoPlaceHolderScript.h"
#include "training/EtapeMontagneScript.h"
#include "training/EtapePlatScript.h"
#include "training/StageFixture.h"

namespace {

const std::vector<std::uint32_t> kSeeds = {3, 13, 24, 51, 97};

// Every marked line of one verb, over all its tenses.
std::vector<PreguntaExamen> verbPool(const Verbo& v) {
  std::vector<PreguntaExamen> pool;
  for (const Conjugacion& c : v.tenses())
    for (const std::string& line : c.tiempos)
      if (!IsPlaceholderLine(line)) pool.push_back({c.forma, v.verbo, line});
  return pool;
}

// The captions a right answer may read as in the flat stage: the subjects of every person of
// the question's tense that shares a form with it.
std::set<std::string> flatRightCaptions(const Verbo& v, const PreguntaExamen& q) {
  const std::string asked = SplitConjugationLine(q.info).verbo;
  std::set<std::string> right;
  for (const Conjugacion& c : v.tenses())
    if (c.forma == q.forma)
      for (const std::string& line : c.tiempos)
        if (!IsPlaceholderLine(line) && SameAnswer(SplitConjugationLine(line).verbo, asked))
          right.insert(NormalizeAnswer(CapitalizeSentences(SplitConjugationLine(line).sujeto)));
  return right;
}

template <class Stage>
struct Sweep : StageFixture<Stage> {
  Sweep(const char* screen, int style) : StageFixture<Stage>(screen, style, bundledBank()) {}

  // Plays every question of every verb, answering each one right, and checks each question.
  // `rightCaption` says whether an option reading so answers the question on screen.
  template <class RightCaption>
  void playEveryQuestion(RightCaption rightCaption) {
    int questions = 0;
    for (std::uint32_t seed : kSeeds) {
      std::mt19937 draws(seed);
      for (const Verbo& v : this->bank().verbos) {
        SCOPED_TRACE(v.verbo + " seed " + std::to_string(seed));
        const std::vector<PreguntaExamen> pool = verbPool(v);
        // Scripted draws (each clamped into its range) stand in for the seeded source.
        for (int i = 0; i < 20 * static_cast<int>(pool.size()); ++i)
          this->app.random.push(static_cast<int>(draws() % 8));
        this->start(pool, static_cast<int>(pool.size()));
        Stage& stage = this->stage();
        for (std::size_t n = 0; n < pool.size(); ++n) {
          const PreguntaExamen& q = (*GameState::Instance().PreguntasExamen)[n];
          SCOPED_TRACE(q.info + " in " + TenseTitle(q.forma));
          checkQuestion(stage, v, q, rightCaption);
          ++questions;
          stage.continuar();
          this->app.frame();
        }
        ASSERT_TRUE(stage.exitoScreen->activeSelf());
      }
    }
    EXPECT_GT(questions, 10000);
  }

  template <class RightCaption>
  void checkQuestion(Stage& stage, const Verbo& v, const PreguntaExamen& q,
                     RightCaption rightCaption) {
    Object* rightOption = nullptr;
    std::set<std::string> read;
    for (Object* option : stage.botones) {
      const std::string caption = option->findInTree<Text>()->text();
      EXPECT_TRUE(read.insert(NormalizeAnswer(caption)).second) << "twice: " << caption;
      if (caption == stage.correctOne) rightOption = option;
    }
    ASSERT_NE(rightOption, nullptr) << "right answer not offered: " << stage.correctOne;
    stage.correctoptionPush(rightOption);
    EXPECT_EQ(stage.textRespuesta->text(), "Bravo\u00A0!");
    for (Object* option : stage.botones) {
      const std::string caption = option->findInTree<Text>()->text();
      const bool green = option->get<BtnEntrenamientoPlaceHolderScript>()->btn->color() == kGreen;
      EXPECT_EQ(green, rightCaption(v, q, caption)) << caption;
    }
  }
};

struct FlatSweep : Sweep<EtapePlatScript> {
  FlatSweep() : Sweep("EtapePlatScene", 0) {}
};
struct MountainSweep : Sweep<EtapeMontagneScript> {
  MountainSweep() : Sweep("EtapeMontagneScene", 1) {}
};

}  // namespace

TEST_F(FlatSweep, EveryQuestionOffersDistinctOptionsAndNoWrongOneAnswersIt) {
  playEveryQuestion([](const Verbo& v, const PreguntaExamen& q, const std::string& caption) {
    return flatRightCaptions(v, q).count(NormalizeAnswer(caption)) > 0;
  });
}

TEST_F(MountainSweep, EveryQuestionOffersDistinctOptionsAndNoWrongOneAnswersIt) {
  playEveryQuestion([](const Verbo&, const PreguntaExamen& q, const std::string& caption) {
    return IsRightAnswer(caption, q.info);
  });
}

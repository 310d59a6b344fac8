#include "training/EtapePlatScript.h"

#include <array>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "model/ShownText.h"
#include "model/VerbGloss.h"
#include "training/QuestionTenses.h"
#include "training/TrainingStageBinding.h"

namespace {

// The imperative's three persons, offered together for an imperative question.
const std::array<std::string, 3> kImperativeSubjects = {"(tu)", "(nous)", "(vous)"};

bool isImperativeSubject(const std::string& subject) {
  for (const std::string& s : kImperativeSubjects)
    if (s == subject) return true;
  return false;
}

constexpr std::size_t kWrongChoices = 2;

}  // namespace

std::vector<std::string> EtapePlatScript::chooseOptions(const PreguntaExamen& q) {
  const LineParts asked = SplitConjugationLine(q.info);
  verbo->setText(DisplayForm(asked.verbo));
  const Verbo* verb = verbos ? FindVerb(*verbos, q.verbo) : nullptr;
  glosa->setText(verb ? GlossLine(*verb) : ShownText(q.verbo));

  // The persons of the question's tense. One that shares a form with the question ("tu peux"
  // for "je peux/puis") answers it as well: it is never offered as wrong, and right if tapped.
  std::vector<LineParts> persons;
  std::vector<std::string> asGood;
  forEachQuestionTense(verbos, q, [&](const Verbo&, const Conjugacion& tense) {
    for (const std::string& line : tense.tiempos) {
      if (IsPlaceholderLine(line)) continue;
      LineParts other = SplitConjugationLine(line);
      if (SameAnswer(other.verbo, asked.verbo)) {
        asGood.push_back(CapitalizeSentences(other.sujeto));
        continue;
      }
      persons.push_back(std::move(other));
    }
  });
  setRightAnswer(CapitalizeSentences(asked.sujeto), asGood);

  std::vector<std::string> wrong;
  for (const LineParts& other : persons) takeWrongChoice(wrong, other.sujeto);
  if (wrong.size() < 3 && isImperativeSubject(asked.sujeto))
    return {kImperativeSubjects.begin(), kImperativeSubjects.end()};
  if (wrong.size() < kWrongChoices) addReserveChoices(q, wrong);
  return {wrong[0], wrong[1], asked.sujeto};
}

void EtapePlatScript::addReserveChoices(const PreguntaExamen& q, std::vector<std::string>& wrong) {
  // Content with too few persons (or a verb missing from the bank): the subjects of the same
  // tense in the other verbs, then the imperative's; the right subject fills what is left.
  if (verbos)
    for (const Verbo& v : verbos->verbos)
      for (const Conjugacion& tense : v.tenses())
        if (tense.forma == q.forma)
          for (const std::string& line : tense.tiempos)
            if (wrong.size() < kWrongChoices && !IsPlaceholderLine(line))
              takeWrongChoice(wrong, SplitConjugationLine(line).sujeto);
  for (const std::string& subject : kImperativeSubjects)
    if (wrong.size() < kWrongChoices) takeWrongChoice(wrong, subject);
  while (wrong.size() < kWrongChoices) wrong.push_back(SplitConjugationLine(q.info).sujeto);
}

std::string EtapePlatScript::optionText(const std::string& opcion) const {
  return CapitalizeSentences(opcion);
}

bool EtapePlatScript::judgeOption(const std::string& caption) {
  return readsRight(caption);
}

void EtapePlatScript::reviewQuestion(const PreguntaExamen& q) {
  conjugacionAviso->setText(DisplayForm(SplitConjugationLine(q.info).verbo));
}

Mistake EtapePlatScript::mistakeOf(const PreguntaExamen& q, const std::string& opcion) const {
  return ClassifySubjectChoice(opcion, q);
}

void EtapePlatScript::describe(Binder<EtapePlatScript>& b) {
  describeTrainingStage(b);
}

TEMPORA_COMPONENT(EtapePlatScript)

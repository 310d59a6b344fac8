#include "training/EtapePlatScript.h"

#include "model/ConjugationLine.h"
#include "platform/TextCase.h"
#include "training/QuestionTenses.h"
#include "training/TrainingStageBinding.h"

std::vector<std::string> EtapePlatScript::chooseOptions(const PreguntaExamen& q) {
  const LineParts asked = SplitConjugationLine(q.info);
  std::vector<std::string> wrong;
  forEachQuestionTense(verbos, q, [&](const Verbo&, const Conjugacion& tense) {
    for (const std::string& line : tense.tiempos) {
      if (line.size() < 3) continue;
      LineParts other = SplitConjugationLine(line);
      // A person sharing the question's form would be a second right answer.
      if (other.verbo == asked.verbo) continue;
      wrong.push_back(std::move(other.sujeto));
    }
  });
  verbo->setText(DisplayForm(asked.verbo));
  correctOne = CapitalizeSentences(asked.sujeto);
  if (wrong.size() < 3) return {"(tu)", "(nous)", "(vous)"};
  return {wrong[0], wrong[1], asked.sujeto};
}

std::string EtapePlatScript::optionText(const std::string& opcion) const {
  return CapitalizeSentences(opcion);
}

bool EtapePlatScript::judgeOption(const std::string& caption) {
  return toLowerCase(caption) == toLowerCase(correctOne);
}

void EtapePlatScript::reviewQuestion(const PreguntaExamen& q) {
  conjugacionAviso->setText(DisplayForm(SplitConjugationLine(q.info).verbo));
}

void EtapePlatScript::describe(Binder<EtapePlatScript>& b) {
  describeTrainingStage(b);
}

TEMPORA_COMPONENT(EtapePlatScript)

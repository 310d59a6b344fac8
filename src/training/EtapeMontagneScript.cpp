#include "training/EtapeMontagneScript.h"

#include <algorithm>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "model/VerbGloss.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Shuffle.h"
#include "platform/TextCase.h"
#include "training/QuestionTenses.h"
#include "training/TrainingStageBinding.h"

namespace {

constexpr std::size_t kWrongChoices = 2;

}  // namespace

std::vector<std::string> EtapeMontagneScript::chooseOptions(const PreguntaExamen& q) {
  const LineParts asked = SplitConjugationLine(q.info);
  verbo->setText(toUpperCase(q.verbo));
  const Verbo* verb = verbos ? FindVerb(*verbos, q.verbo) : nullptr;
  glosa->setText(verb ? verb->es : "");
  tiempoVerbal->setText(TenseTitle(q.forma));
  putoTextoNuvoVospen->setText(CapitalizeSentences(asked.sujeto));
  // Every form of the question is a right answer: none may stand as a wrong choice.
  setRightAnswer(DisplayForm(asked.verbo), VerbForms(asked.verbo));

  // The question's person is its line's position; the same position in every other tense of
  // the verb is the same person. A tense that shares a form with the question gives nothing,
  // and a form already taken is not taken twice.
  std::vector<std::string> wrong;
  int person = -1;
  forEachQuestionTense(verbos, q, [&](const Verbo& v, const Conjugacion& tense) {
    for (std::size_t k = 0; k < tense.tiempos.size(); ++k) {
      if (tense.tiempos[k] != q.info) continue;
      person = static_cast<int>(k);
      for (const Conjugacion& other : v.tenses()) {
        // A tense without a line at that position has nothing to offer for this person.
        if (k >= other.tiempos.size()) continue;
        const std::string& line = other.tiempos[k];
        if (IsPlaceholderLine(line)) continue;
        const LineParts parts = SplitConjugationLine(line);
        if (SameAnswer(parts.verbo, asked.verbo)) continue;
        if (takeWrongChoice(wrong, DisplayForm(parts.verbo)))
          runtime().log().info("Posibles opciones: " + line + ", pregunto òr: " + q.info);
      }
    }
  });
  Shuffle(wrong, runtime().random());
  if (wrong.size() > kWrongChoices) wrong.resize(kWrongChoices);
  if (wrong.size() < kWrongChoices) addReserveChoices(q, person, wrong);
  wrong.push_back(correctOne);
  return wrong;
}

void EtapeMontagneScript::addReserveChoices(const PreguntaExamen& q, int person,
                                            std::vector<std::string>& wrong) {
  const LineParts asked = SplitConjugationLine(q.info);
  auto offer = [&](const std::string& line) {
    if (wrong.size() >= kWrongChoices || IsPlaceholderLine(line)) return;
    const std::string verbPart = SplitConjugationLine(line).verbo;
    if (SameAnswer(verbPart, asked.verbo)) return;
    if (takeWrongChoice(wrong, DisplayForm(verbPart)))
      runtime().log().info("Opciones de reserva: " + line + ", pregunto òr: " + q.info);
  };
  // Where the verb was not found, a line of another verb is the same person when its subject
  // part is the question's.
  auto samePerson = [&](const std::vector<std::string>& lines, std::size_t k) {
    return person >= 0 ? k == static_cast<std::size_t>(person)
                       : SplitConjugationLine(lines[k]).sujeto == asked.sujeto;
  };
  const std::string name = toLowerCase(q.verbo);
  // First the other persons of the question's own tense...
  for (const Verbo& v : verbos->verbos)
    if (toLowerCase(v.verbo) == name)
      for (const Conjugacion& tense : v.tenses())
        if (tense.forma == q.forma)
          for (const std::string& line : tense.tiempos) offer(line);
  // ...then the same person in the same tense of the other verbs, in bank order.
  for (const Verbo& v : verbos->verbos) {
    if (toLowerCase(v.verbo) == name) continue;
    for (const Conjugacion& tense : v.tenses()) {
      if (tense.forma != q.forma) continue;
      for (std::size_t k = 0; k < tense.tiempos.size(); ++k)
        if (samePerson(tense.tiempos, k)) offer(tense.tiempos[k]);
    }
  }
  // A bank with no other form at all: the right answer fills the rest, and reads right.
  while (wrong.size() < kWrongChoices) wrong.push_back(correctOne);
}

std::string EtapeMontagneScript::optionText(const std::string& opcion) const {
  return WithoutBrackets(opcion);
}

bool EtapeMontagneScript::judgeOption(const std::string& caption) {
  runtime().log().info("Btn: " + caption + ", correcto: " + correctOne);
  return readsRight(caption);
}

void EtapeMontagneScript::reviewQuestion(const PreguntaExamen& q) {
  aydaPutoTextoNuvoVospen->setText(CapitalizeSentences(SplitConjugationLine(q.info).sujeto));
  conjugacionAviso->setText(toUpperCase(q.verbo));
  timpoVerbAviso->setText(TenseTitle(q.forma));
}

Mistake EtapeMontagneScript::mistakeOf(const PreguntaExamen& q, const std::string& opcion) const {
  static const FichaFichaSciptableObject kNoBank;
  return ClassifyMistake(optionText(opcion), q, verbos ? *verbos : kNoBank);
}

void EtapeMontagneScript::describe(Binder<EtapeMontagneScript>& b) {
  describeTrainingStage(b);
  b.field("tiempoVerbal", &EtapeMontagneScript::tiempoVerbal)
      .field("putoTextoNuvoVospen", &EtapeMontagneScript::putoTextoNuvoVospen)
      .field("timpoVerbAviso", &EtapeMontagneScript::timpoVerbAviso)
      .field("aydaPutoTextoNuvoVospen", &EtapeMontagneScript::aydaPutoTextoNuvoVospen);
}

TEMPORA_COMPONENT(EtapeMontagneScript)

#pragma once
// The mountain stage: a question shows a verb in capitals, a tense and a subject, and the
// learner picks the form among three. The wrong choices are the forms of the same person in the
// verb's other tenses, two drawn at random among those that read unlike each other and unlike
// every form of the right answer (a tense sharing a form with the question gives none).
// Content with fewer than two of them (a verb with too few tenses, or one missing from the bank)
// gets reserve choices instead, so no option is ever empty: other persons of the question's own
// tense first, then the same person in the same tense of the other verbs, under the same rule;
// only if the whole bank has none does the right answer fill the rest.

#include "training/EtapeMontagnePregunta.h"
#include "training/TrainingStage.h"

class EtapeMontagneScript
    : public ComponentOf<EtapeMontagneScript, TrainingStage<EtapeMontagnePregunta>> {
 public:
  static constexpr const char* kTypeName = "EtapeMontagneScript";
  static void describe(Binder<EtapeMontagneScript>& b);

  Text* tiempoVerbal = nullptr;             // the question's tense title
  Text* putoTextoNuvoVospen = nullptr;      // the question's subject
  Text* timpoVerbAviso = nullptr;           // the question panel's tense title
  Text* aydaPutoTextoNuvoVospen = nullptr;  // the question panel's subject

 protected:
  std::vector<std::string> chooseOptions(const PreguntaExamen& q) override;
  std::string optionText(const std::string& opcion) const override;
  bool judgeOption(const std::string& caption) override;
  void reviewQuestion(const PreguntaExamen& q) override;
  Mistake mistakeOf(const PreguntaExamen& q, const std::string& opcion) const override;

 private:
  void addReserveChoices(const PreguntaExamen& q, int person, std::vector<std::string>& wrong);
};

#pragma once
// The flat stage: a question shows a conjugated form and the learner picks its subject among
// three. The wrong choices are the first two other persons of the same tense, in line order,
// that share no form with the question (a person that does is as right as the question's own);
// an imperative question offers the imperative's three subjects. Content with too few persons
// gets reserve choices, so the right subject is always among the options.

#include "training/EtapePlatPregunta.h"
#include "training/TrainingStage.h"

class EtapePlatScript : public ComponentOf<EtapePlatScript, TrainingStage<EtapePlatPregunta>> {
 public:
  static constexpr const char* kTypeName = "EtapePlatScript";
  static void describe(Binder<EtapePlatScript>& b);

 protected:
  std::vector<std::string> chooseOptions(const PreguntaExamen& q) override;
  std::string optionText(const std::string& opcion) const override;
  bool judgeOption(const std::string& caption) override;
  void reviewQuestion(const PreguntaExamen& q) override;
  Mistake mistakeOf(const PreguntaExamen& q, const std::string& opcion) const override;

 private:
  void addReserveChoices(const PreguntaExamen& q, std::vector<std::string>& wrong);
};

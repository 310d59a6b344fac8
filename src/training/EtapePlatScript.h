#pragma once
// The flat stage: a question shows a conjugated form and the learner picks its subject among
// three. The wrong choices are the first two other persons of the same tense, in line order,
// whose verb part differs from the question's; without enough of them (the imperative) the
// options are the imperative's three subjects.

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
};

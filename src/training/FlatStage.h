#pragma once
// The flat stage: a question shows a conjugated form and the learner picks its subject among
// three. The wrong choices are the first two other persons of the same tense, in line order,
// that share no form with the question (a person that does is as right as the question's own);
// an imperative question offers the imperative's three subjects. Content with too few persons
// gets reserve choices, so the right subject is always among the options.

#include "training/FlatQuestionRecord.h"
#include "training/StageBase.h"

class FlatStage : public ComponentOf<FlatStage, StageBase<FlatQuestionRecord>> {
 public:
  static constexpr const char* kTypeName = "FlatStage";
  static void describe(Binder<FlatStage>& b);

 protected:
  std::vector<std::string> chooseOptions(const Question& q) override;
  std::string optionText(const std::string& option) const override;
  bool judgeOption(const std::string& caption) override;
  void reviewQuestion(const Question& q) override;
  Mistake mistakeOf(const Question& q, const std::string& option) const override;

 private:
  void addReserveChoices(const Question& q, std::vector<std::string>& wrong);
};

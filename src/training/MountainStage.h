#pragma once
// The mountain stage: a question shows a verb in capitals, a tense and a subject, and the
// learner picks the form among three. The wrong choices are the forms of the same person in the
// verb's other tenses, two drawn at random among those that read unlike each other and unlike
// every form of the right answer (a tense sharing a form with the question gives none).
// Content with fewer than two of them (a verb with too few tenses, or one missing from the bank)
// gets reserve choices instead, so no option is ever empty: other persons of the question's own
// tense first, then the same person in the same tense of the other verbs, under the same rule;
// only if the whole bank has none does the right answer fill the rest.

#include "training/MountainQuestionRecord.h"
#include "training/StageBase.h"

class MountainStage : public ComponentOf<MountainStage, StageBase<MountainQuestionRecord>> {
 public:
  static constexpr const char* kTypeName = "MountainStage";
  static void describe(Binder<MountainStage>& b);

  Text* tenseLabel = nullptr;         // the question's tense title
  Text* subjectLabel = nullptr;       // the question's subject
  Text* panelTenseLabel = nullptr;    // the question panel's tense title
  Text* panelSubjectLabel = nullptr;  // the question panel's subject

 protected:
  std::vector<std::string> chooseOptions(const Question& q) override;
  std::string optionText(const std::string& option) const override;
  bool judgeOption(const std::string& caption) override;
  void reviewQuestion(const Question& q) override;
  Mistake mistakeOf(const Question& q, const std::string& option) const override;

 private:
  void addReserveChoices(const Question& q, int person, std::vector<std::string>& wrong);
};

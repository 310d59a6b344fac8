#include "timedtest/TestMarking.h"

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"

bool TestMarking::isRight(std::string_view answer, std::string_view line) {
  return IsRightAnswer(answer, line);
}

bool TestMarking::isBlank(std::string_view answer) {
  return NormalizeAnswer(answer).empty();
}

std::string TestMarking::gradeLabel(int score) {
  static const char* const kLabels[] = {"Parfait !", "Très bien !", "Bien !", "Passable !",
                                        "Insuffisant !"};
  return kLabels[gradePicture(score)];
}

int TestMarking::gradePicture(int score) {
  if (score >= kItems) return 0;
  if (score >= 17) return 1;
  if (score >= 13) return 2;
  if (score >= 10) return 3;
  return 4;
}

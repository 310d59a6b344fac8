#include "timedtest/ItemSubject.h"

#include "model/ConjugationLine.h"

std::string ItemSubject(const Question& item) {
  const std::string subject = SplitConjugationLine(item.line).subject;
  if (item.tense == Tense::PASSÉ_COMPOSÉ) {
    const std::string read = NormalizeAnswer(subject);
    if (read == "j'" || read == "je") return "Je";
  }
  return CapitalizeSentences(subject);
}

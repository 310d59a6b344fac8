#include "test/ItemSubject.h"

#include "model/ConjugationLine.h"

std::string ItemSubject(const PreguntaExamen& item) {
  const std::string subject = SplitConjugationLine(item.info).sujeto;
  if (item.forma == FormaVerbal::PASSÉ_COMPOSÉ) {
    const std::string read = NormalizeAnswer(subject);
    if (read == "j'" || read == "je") return "Je";
  }
  return CapitalizeSentences(subject);
}

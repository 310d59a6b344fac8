// libFuzzer target over the six conjugation line operations and answer marking: whatever bytes
// come in (a bank line, a typed answer, invalid UTF-8), none may crash, read out of bounds or
// loop.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);

  LineParts parts = SplitConjugationLine(input);
  std::vector<std::string> forms = VerbForms(parts.verbPart);
  if (forms.empty() || DisplayForm(parts.verbPart) != forms.front()) __builtin_trap();
  for (const std::string& form : forms) {
    std::string review = ReviewLine(parts.subject, form);
    if (NormalizeAnswer(review) != NormalizeAnswer(NormalizeAnswer(review))) __builtin_trap();
    // A form typed as it stands is always right, unless nothing visible is left of it.
    if (!NormalizeAnswer(form).empty() && !IsRightAnswer(form, input)) __builtin_trap();
  }
  TypedSubjects(parts.subject);
  SameAnswer(parts.verbPart, input);
  CapitalizeSentences(input);
  NormalizeAnswer(input);
  ReviewLine(input, input);
  // The first byte also picks a tense, in range or not.
  if (size > 0) TenseTitle(static_cast<Tense>(static_cast<std::int8_t>(data[0])));
  // Every byte is covered by exactly one sequence, so walking by sequences ends at the end.
  std::size_t i = 0;
  while (i < size) i += utf8SequenceLength(input, i);
  if (i != size) __builtin_trap();
  return 0;
}

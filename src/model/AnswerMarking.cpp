#include "model/AnswerMarking.h"

#include "model/ConjugationLine.h"

namespace {

std::vector<std::string> normalizedForms(std::string_view verbPart) {
  std::vector<std::string> forms;
  for (const std::string& form : VerbForms(verbPart)) forms.push_back(NormalizeAnswer(form));
  return forms;
}

// "qu'" for "qu'il", "que " for "que je", "" for "il": what the later pronouns of a shared
// subject part ("qu'il/elle/on") take before them.
std::string leadOf(std::string_view firstPronoun) {
  const std::size_t end = firstPronoun.find_last_of("' ");
  return end == std::string_view::npos ? std::string()
                                       : std::string(firstPronoun.substr(0, end + 1));
}

bool endsElided(const std::string& subject) {
  return !subject.empty() && subject.back() == '\'';
}

}  // namespace

std::vector<std::string> TypedSubjects(std::string_view subjectPart) {
  const std::string whole = NormalizeAnswer(subjectPart);
  if (whole.empty() || whole.front() == '(') return {};
  std::vector<std::string> subjects;
  const std::vector<std::string> pronouns = VerbForms(whole);  // cut at "/"
  const std::string lead = leadOf(pronouns.front());
  for (std::size_t i = 0; i < pronouns.size(); ++i) {
    const std::string& pronoun = pronouns[i];
    if (pronoun.empty()) continue;
    const bool standsAlone = i == 0 || pronoun.find_first_of("' ") != std::string::npos;
    subjects.push_back(standsAlone ? pronoun : lead + pronoun);
  }
  if (pronouns.size() > 1) subjects.push_back(whole);
  return subjects;
}

bool IsRightAnswer(std::string_view typed, std::string_view line) {
  const std::string answer = NormalizeAnswer(typed);
  if (answer.empty()) return false;
  const LineParts parts = SplitConjugationLine(line);
  const std::vector<std::string> forms = normalizedForms(parts.verbPart);
  for (const std::string& form : forms)
    if (answer == form) return true;
  for (const std::string& subject : TypedSubjects(parts.subject))
    for (const std::string& form : forms) {
      // An elided subject joins its form ("j'ai"); a space after the apostrophe is only spacing.
      if (endsElided(subject) && answer == subject + form) return true;
      if (answer == subject + " " + form) return true;
    }
  return false;
}

bool SameAnswer(std::string_view verbPartA, std::string_view verbPartB) {
  const std::vector<std::string> a = normalizedForms(verbPartA);
  for (const std::string& form : normalizedForms(verbPartB))
    for (const std::string& other : a)
      if (form == other) return true;
  return false;
}

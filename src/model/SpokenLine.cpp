#include "model/SpokenLine.h"

#include <algorithm>

#include "model/ConjugationLine.h"

namespace {

// "qu'il/elle/on" means qu'il, qu'elle, qu'on: the first subject's leading words ("que ",
// "qu'") belong to every one.
std::vector<std::string> subjects(std::string_view part) {
  std::vector<std::string> out = VerbForms(part);
  if (out.size() < 2) return out;
  std::size_t end = out[0].find_last_of(" '");
  if (end == std::string::npos || end + 1 >= out[0].size()) return out;
  std::string lead = out[0].substr(0, end + 1);
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i].rfind(lead, 0) != 0) out[i] = lead + out[i];
  return out;
}

bool unsaid(const std::string& subject) {
  return subject.size() >= 2 && subject.front() == '(' && subject.back() == ')';
}

}  // namespace

std::vector<std::string> SpokenSentences(std::string_view line) {
  if (IsPlaceholderLine(line)) return {};
  LineParts parts = SplitConjugationLine(line);
  std::vector<std::string> forms = VerbForms(parts.verbPart);
  std::vector<std::string> who = subjects(parts.subject);
  std::vector<std::string> sentences;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (forms[i].empty()) continue;
    std::string subject = who.empty() ? "" : who[std::min(i, who.size() - 1)];
    if (subject.empty() || unsaid(subject))
      sentences.push_back(forms[i]);
    else if (subject.back() == '\'')
      sentences.push_back(subject + forms[i]);
    else
      sentences.push_back(subject + " " + forms[i]);
  }
  return sentences;
}

std::string SpokenLine(std::string_view line) {
  std::string out;
  for (const std::string& s : SpokenSentences(line)) out += (out.empty() ? "" : ", ") + s;
  return out;
}

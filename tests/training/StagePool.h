#pragma once
// Questions for the stage tests, taken from a bank as question-set generation takes them: the
// verb's name as stored and one of its lines exactly.

#include <stdexcept>
#include <string>
#include <vector>

#include "model/ConjugationLine.h"
#include "model/Question.h"
#include "model/VerbBank.h"
#include "platform/TextCase.h"

inline const Verb& bankVerb(const VerbBank& bank, const std::string& name) {
  for (const Verb& v : bank.verbs)
    if (toLowerCase(v.name) == toLowerCase(name)) return v;
  throw std::runtime_error("no verb " + name + " in the bank");
}

inline Question bankQuestion(const VerbBank& bank, const std::string& verb, Tense tense,
                             std::size_t person) {
  const Verb& v = bankVerb(bank, verb);
  for (const TenseTable& c : v.tenses())
    if (c.tense == tense) return Question{tense, v.name, c.lines.at(person)};
  throw std::runtime_error("no such tense for " + verb);
}

// Every marked line of the verbs' tenses, in the order generation writes them.
inline std::vector<Question> bankPool(const VerbBank& bank, const std::vector<std::string>& verbs,
                                      const std::vector<Tense>& formas) {
  std::vector<Question> pool;
  for (const std::string& name : verbs)
    for (Tense f : formas)
      for (const TenseTable& c : bankVerb(bank, name).tenses())
        if (c.tense == f)
          for (const std::string& line : c.lines)
            if (!IsPlaceholderLine(line)) pool.push_back({f, bankVerb(bank, name).name, line});
  return pool;
}

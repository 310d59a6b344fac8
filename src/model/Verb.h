#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/TenseTable.h"
#include "model/VerbGroup.h"
#include "platform/Assets.h"

// One verb of the bank. Copies share the bank's tense list: nothing is deep-copied.
struct Verb {
  VerbGroup group = VerbGroup::Auxiliary;
  std::shared_ptr<const std::vector<TenseTable>> sharedTenses;  // null in the empty record
  std::string name;
  Picture picture;
  // The meaning in Spanish, as the learner reads it beside the name: "hablar".
  std::string meaning;
  // For a verb whose look misleads a Spanish speaker, a short note in Spanish:
  // "rester = quedarse, no restar". Empty for the others.
  std::string falseFriendNote;

  // The tenses in stored order (empty for the empty record).
  const std::vector<TenseTable>& tenses() const;
};

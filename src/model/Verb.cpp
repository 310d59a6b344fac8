#include "model/Verb.h"

const std::vector<TenseTable>& Verb::tenses() const {
  static const std::vector<TenseTable> kNone;
  return sharedTenses ? *sharedTenses : kNone;
}

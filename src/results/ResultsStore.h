#pragma once
// The history of marked tests in the preference store: the counter "lastIndex" (the slot the
// next record goes to) and one text record per slot "0", "1", ... in the order the tests were
// marked. The learner's speech settings live beside it under keys of their own (SpeechSettings).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PreferenceStore.h"

class ResultsStore {
 public:
  static constexpr const char* kLastIndex = "lastIndex";
  // What a read of a slot without a record gives.
  static constexpr const char* kEmptySlot = "vacio";

  explicit ResultsStore(PreferenceStore& prefs) : prefs_(prefs) {}

  // Writes `record` to slot "lastIndex" and moves the counter on, both in one transaction: a
  // stop at any moment leaves either the whole append or none of it. Returns the slot used, or
  // nothing when the store did not keep the record (PreferenceStore::writeBlock says why).
  std::optional<std::int32_t> append(const std::string& record);

  struct History {
    std::int32_t lastIndex = 0;
    // Every slot that holds a text, newest (highest slot) first, with that text, whatever the
    // counter says: a damaged counter must not hide a record.
    std::vector<std::pair<std::int32_t, std::string>> records;
  };
  // Every record, read in one pass over the store, so that a long history opens quickly and is
  // seen as of one moment.
  History readHistory() const;

  // Deletes the history: "lastIndex" then reads 0 and the next record goes to slot "0". Keys
  // that are not the history's (the speech settings) stay as they are. False
  // when the store refused.
  bool deleteAll();

  std::int32_t lastIndex(std::int32_t fallback) const;
  std::string slot(std::int32_t k, const std::string& fallback) const;

 private:
  // The slot after the highest one that holds a record (0 for none).
  std::int32_t nextFreeSlot() const;
  // Moves every record down to slots 0, 1, ... keeping their order; returns the next free slot.
  std::int32_t renumber();
  // Writes back every value of `kept` except the records (texts under slot keys).
  void restoreAllButRecords(const std::map<std::string, PreferenceStore::Value>& kept);
  PreferenceStore& prefs_;
};

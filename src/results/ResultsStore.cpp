#include "results/ResultsStore.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "platform/Decimal.h"
#include "platform/PreferenceStore.h"

namespace {

// The slot a key names: plain decimal digits, no sign, no leading zero.
std::optional<std::int32_t> slotOf(const std::string& key) {
  if (key.empty() || (key.size() > 1 && key[0] == '0') || key[0] < '0' || key[0] > '9')
    return std::nullopt;
  return parseDecimal(key);
}

}  // namespace

std::optional<std::int32_t> ResultsStore::append(const std::string& record) {
  std::int32_t k = 0;
  const bool kept = prefs_.transaction([&] {
    k = prefs_.getInt(kLastIndex, 0);
    // A damaged counter (negative, or pointing at a slot that holds a record) would write the
    // record where it is never read or over an older one: go past the highest record instead.
    if (k < 0 || prefs_.hasKey(std::to_string(k))) k = nextFreeSlot();
    // The counter after slot k must still be a slot number: at the very last one, close up the
    // numbering rather than overflow it.
    if (k == std::numeric_limits<std::int32_t>::max()) k = renumber();
    prefs_.setString(std::to_string(k), record);
    prefs_.setInt(kLastIndex, k + 1);
  });
  if (!kept) return std::nullopt;
  return k;
}

std::int32_t ResultsStore::nextFreeSlot() const {
  std::int32_t highest = -1;
  prefs_.forEachText([&](const std::string& key, std::string&&) {
    if (auto k = slotOf(key)) highest = std::max(highest, *k);
  });
  return highest == std::numeric_limits<std::int32_t>::max() ? highest : highest + 1;
}

std::int32_t ResultsStore::renumber() {
  const std::map<std::string, PreferenceStore::Value> everything = prefs_.all();
  std::vector<std::pair<std::int32_t, std::string>> records;
  for (const auto& [key, value] : everything)
    if (auto k = slotOf(key); k && std::holds_alternative<std::string>(value))
      records.emplace_back(*k, std::get<std::string>(value));
  std::sort(records.begin(), records.end());
  prefs_.deleteAll();
  restoreAllButRecords(everything);
  std::int32_t next = 0;
  for (const auto& record : records) prefs_.setString(std::to_string(next++), record.second);
  return next;
}

ResultsStore::History ResultsStore::readHistory() const {
  History history;
  history.lastIndex = prefs_.getInt(kLastIndex, 0);
  // A damaged counter may be huge or negative: room for the usual case only, the rest grows as
  // needed.
  history.records.reserve(static_cast<std::size_t>(
      std::clamp(history.lastIndex, std::int32_t{0}, std::int32_t{1} << 20)));
  prefs_.forEachText([&](const std::string& key, std::string&& text) {
    if (const std::optional<std::int32_t> k = slotOf(key))
      history.records.emplace_back(*k, std::move(text));
  });
  std::sort(history.records.begin(), history.records.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  return history;
}

void ResultsStore::restoreAllButRecords(const std::map<std::string, PreferenceStore::Value>& kept) {
  for (const auto& [key, value] : kept) {
    if (slotOf(key) && std::holds_alternative<std::string>(value)) continue;
    if (const auto* number = std::get_if<std::int32_t>(&value))
      prefs_.setInt(key, *number);
    else
      prefs_.setString(key, std::get<std::string>(value));
  }
}

bool ResultsStore::deleteAll() {
  // The store also keeps the learner's own choices (the speech settings): only the counter and
  // the records go, all in one transaction.
  std::map<std::string, PreferenceStore::Value> others = prefs_.all();
  others.erase(kLastIndex);
  return prefs_.transaction([&] {
    prefs_.deleteAll();
    restoreAllButRecords(others);
  });
}

std::int32_t ResultsStore::lastIndex(std::int32_t fallback) const {
  return prefs_.getInt(kLastIndex, fallback);
}

std::string ResultsStore::slot(std::int32_t k, const std::string& fallback) const {
  return prefs_.getString(std::to_string(k), fallback);
}

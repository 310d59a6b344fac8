#include "model/SearchedRows.h"

#include "platform/Object.h"

void SearchedRows::add(Object& row, std::string_view name, int section, std::string_view meaning) {
  rows_.push_back({&row, VerbSearch::key(name), VerbSearch::key(meaning), section});
  if (section < 0) return;
  if (static_cast<std::size_t>(section) >= perSection_.size()) perSection_.resize(section + 1);
  ++perSection_[static_cast<std::size_t>(section)];
}

std::size_t SearchedRows::show(const VerbSearch& search, bool listShown) {
  std::size_t matches = 0;
  perSection_.assign(perSection_.size(), 0);
  for (Row& row : rows_) {
    const bool matched = search.matches(row.key) ||
                         (row.meaningKey.size() > 2 && search.matchesWordStart(row.meaningKey));
    row.object->setActive(listShown && matched);
    if (!matched) continue;
    ++matches;
    if (row.section >= 0) ++perSection_[static_cast<std::size_t>(row.section)];
  }
  return matches;
}

std::size_t SearchedRows::matchesIn(int section) const {
  return section >= 0 && static_cast<std::size_t>(section) < perSection_.size()
             ? perSection_[static_cast<std::size_t>(section)]
             : 0;
}

#pragma once
// The rows of a list that a search field filters: each row's object with its verb's name as
// VerbSearch folds it, kept from when the list is built so that a keystroke only compares.
// Filtering shows and hides the rows and nothing else: they stay in the list, in order.
// A row may carry a section number (a verb group) so that a list can tell which of its
// sections still has a match.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/VerbSearch.h"

class Object;

class SearchedRows {
 public:
  // `meaning` (the verb's Spanish gloss) is searched as well: "hablar" finds parler.
  void add(Object& row, std::string_view name, int section = 0, std::string_view meaning = {});
  // Shows the rows whose name matches, hides the others (all of them while `listShown` is
  // false); returns how many match, shown or not.
  std::size_t show(const VerbSearch& search, bool listShown);
  // How many rows of the section matched the last search shown (all of them before any).
  std::size_t matchesIn(int section) const;
  std::size_t size() const { return rows_.size(); }

 private:
  struct Row {
    Object* object;
    std::string key;
    std::string meaningKey;
    int section;
  };
  std::vector<Row> rows_;
  std::vector<std::size_t> perSection_;  // indexed by section; negative sections not counted
};

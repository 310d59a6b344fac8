#pragma once
// A handed-in test, marked: which items were answered right, which were left empty and which
// were answered wrong. Every item of the test is in exactly one of the three lists, each in item
// order; an item the question list could not give is never right.

#include <algorithm>
#include <vector>

struct MarkSheet {
  std::vector<int> rightItems;
  // The items whose answer is blank (TestMarking::isBlank).
  std::vector<int> emptyItems;
  // The items with a typed answer that is not right.
  std::vector<int> wrongItems;

  int score() const { return static_cast<int>(rightItems.size()); }
  bool isRight(int item) const {
    return std::find(rightItems.begin(), rightItems.end(), item) != rightItems.end();
  }
};

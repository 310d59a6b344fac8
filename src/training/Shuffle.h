#pragma once
// The one shuffle of the training stages: in place, front to back, entry i swapped with a random
// entry in [i, n). Every entry asks for one draw, the last one included, so scripted draws line
// up with the entries.

#include <utility>
#include <vector>

#include "platform/Services.h"

template <class T>
void Shuffle(std::vector<T>& entries, Random& random) {
  const int n = static_cast<int>(entries.size());
  for (int i = 0; i < n; ++i) {
    int j = random.range(i, n);
    if (j != i) std::swap(entries[i], entries[j]);
  }
}

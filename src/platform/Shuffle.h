#pragma once
// The app's one shuffle (question lists, a stage's options): in place, front to back, entry i
// swapped with a random entry in [i, n). Every entry asks for one draw, the last one included,
// so scripted draws line up with the entries.

#include <utility>
#include <vector>

#include "platform/Random.h"

template <class T>
void Shuffle(std::vector<T>& entries, Random& random) {
  const int n = static_cast<int>(entries.size());
  for (int i = 0; i < n; ++i) {
    int j = random.range(i, n);
    if (j != i) std::swap(entries[i], entries[j]);
  }
}

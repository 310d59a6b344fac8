#include "platform/Random.h"

int SeededRandom::range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(engine_);
}

int ScriptedRandom::range(int a, int b) {
  asked.emplace_back(a, b);
  if (b <= a) return a;
  if (draws_.empty()) return a;
  int v = draws_.front();
  draws_.pop_front();
  if (v < a) v = a;
  if (v >= b) v = b - 1;
  return v;
}

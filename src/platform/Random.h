#pragma once
// Random integers: every draw of the app goes through one source, so a seed replays a run.

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

class Random {
 public:
  virtual ~Random() = default;
  // A random integer in [a, b); a when the range is empty.
  virtual int range(int a, int b) = 0;
};

// Seeded, so the same seed and the same actions give the same run.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int range(int a, int b) override;

 private:
  std::mt19937 engine_;
};

// Test double: hands out scripted draws in order (each clamped into its range); once they run
// out, every draw is the lower bound. Every range asked for is recorded.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
  void push(int draw) { draws_.push_back(draw); }
  int range(int a, int b) override;
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> draws_;
};

// What must come out the same on every standard library, so that a seed replays the same run
// and the log reads the same on the desktop and in a browser.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/FloatText.h"
#include "platform/Random.h"

TEST(SeededRandom, DrawsWhatGccsUniformDistributionDraws) {
  // The ranges the app asks for (shuffles, picks) and the edges of int.
  const std::vector<std::pair<int, int>> ranges = {
      {0, 1},       {0, 2},
      {0, 3},       {3, 20},
      {-5, 5},      {0, 1000},
      {0, 1 << 30}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
  for (std::uint32_t seed : {0u, 1u, 42u, 123456789u}) {
    SeededRandom ours(seed);
    std::mt19937 engine(seed);
    for (int i = 0; i < 2000; ++i) {
      const auto [a, b] = ranges[i % ranges.size()];
      std::uniform_int_distribution<int> d(a, b - 1);
      ASSERT_EQ(ours.range(a, b), d(engine)) << "seed " << seed << " draw " << i;
    }
  }
}

TEST(SeededRandom, StaysInItsRangeAndGivesTheLowerBoundForAnEmptyOne) {
  SeededRandom random(7);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const int v = random.range(10, 16);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 16);
    ++seen[v - 10];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // every value drawn about 1000 times
}

TEST(FloatText, ThePrintfWayWritesWhatToCharsWrites) {
  std::vector<float> values = {
      0.0f,  -0.0f,       1.0f,       100.0f,       1e6f,       1e7f,    0.0001f, 1e-5f,
      0.1f,  1.7777778f,  2.1666667f, 123456789.0f, 1234567.0f, 3.4e38f, 1e-45f,  1.17549435e-38f,
      -2.5f, 16777216.0f, 0.5f,       1e21f};
  std::mt19937 engine(3);
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t bits = static_cast<std::uint32_t>(engine());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  for (int i = 0; i < 5000; ++i)
    values.push_back(std::uniform_real_distribution<float>(0.2f, 4.0f)(engine));  // aspect ratios
  for (float v : values) {
    char buf[32];
    const std::string expected(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    ASSERT_EQ(shortestFloatTextByPrintf(v), expected) << "bits of " << expected;
    ASSERT_EQ(shortestFloatText(v), expected);
  }
}

#include "console/draw_below.h"

#include <gtest/gtest.h>

#include <vector>

namespace pegwarren {
namespace {

// The draws of a seed are fixed numbers, whatever library the game is
// built with: a shuffle from 52 cards down, pinned.
TEST(DrawBelow, ASeedDrawsTheSameNumbersEverywhere) {
  std::mt19937 generator(12345);
  std::vector<int> draws;
  for (int n = 52; n > 40; --n) draws.push_back(DrawBelow(generator, n));
  EXPECT_EQ(draws, (std::vector<int>{48, 45, 15, 6, 8, 1, 9, 37, 24, 22, 25, 39}));
}

TEST(DrawBelow, StaysInRangeAndTakesEveryValue) {
  std::mt19937 generator(7);
  for (const int n : {1, 2, 3, 7, 52, 1000}) {
    std::vector<int> seen(static_cast<std::size_t>(n));
    for (int i = 0; i < 200 * n; ++i) {
      const int d = DrawBelow(generator, n);
      ASSERT_GE(d, 0);
      ASSERT_LT(d, n);
      ++seen[static_cast<std::size_t>(d)];
    }
    for (int count : seen) EXPECT_GT(count, 100) << n;
  }
  EXPECT_EQ(DrawBelow(generator, 0), 0);
}

#ifdef __GLIBCXX__
// With the library this project is built with, the numbers are the ones
// its uniform distribution drew before: seeded games are as they were.
TEST(DrawBelow, AgreesWithThisLibrarysUniformDistribution) {
  std::mt19937 ours(99), theirs(99);
  for (int i = 0; i < 10000; ++i) {
    const int n = 1 + i % 60;
    ASSERT_EQ(DrawBelow(ours, n), std::uniform_int_distribution<int>(0, n - 1)(theirs)) << i;
  }
}
#endif

}  // namespace
}  // namespace pegwarren

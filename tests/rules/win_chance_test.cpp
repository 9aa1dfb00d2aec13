#include "rules/win_chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pegwarren {
namespace {

// The sampling error of one measured chance.
double StandardError(double chance) {
  const double p = std::clamp(chance, 0.01, 0.99);
  return std::sqrt(p * (1 - p) / WinTableGames());
}

TEST(ChanceToWin, OneHundredAndTwentyAgainstNothingAllButCertainlyWins) {
  for (bool ownDeals : {true, false}) {
    EXPECT_GT(ChanceToWin(120, 0, ownDeals), 0.99) << ownDeals;
    EXPECT_LT(ChanceToWin(0, 120, ownDeals), 0.01) << ownDeals;
  }
  // A side that has reached 121 has won; one whose opponent has, has lost.
  EXPECT_EQ(ChanceToWin(121, 120, false), 1.0);
  EXPECT_EQ(ChanceToWin(120, 121, true), 0.0);
}

// The two sides' chances at the same scores and dealer make one, at every
// score (on the grid and between its points).
TEST(ChanceToWin, TheTwoSidesChancesAddUpToOne) {
  for (int own = 0; own <= 120; ++own) {
    for (int other = 0; other <= 120; ++other) {
      for (bool ownDeals : {true, false}) {
        const double mine = ChanceToWin(own, other, ownDeals);
        ASSERT_GE(mine, 0.0);
        ASSERT_LE(mine, 1.0);
        ASSERT_NEAR(mine + ChanceToWin(other, own, !ownDeals), 1.0, 1e-12)
            << own << ":" << other << " " << ownDeals;
      }
    }
  }
}

// On the grid the chance is the measured one; between two grid points it
// lies between their chances.
TEST(ChanceToWin, ReadsTheTableOnTheGridAndInStraightLinesBetween) {
  const WinTable& table = DealerWinTable();
  for (int d = 0; d < kWinGridSize; ++d)
    for (int p = 0; p < kWinGridSize; ++p)
      EXPECT_DOUBLE_EQ(ChanceToWin(kWinGrid[d], kWinGrid[p], true), table[d][p]);
  // Halfway from 0 to 15 for the dealer, the other side at 0.
  EXPECT_NEAR(ChanceToWin(7, 0, true), table[0][0] + (table[1][0] - table[0][0]) * 7 / 15, 1e-12);
}

// More points of one's own never make the chance smaller, nor more points
// of the other side's larger, beyond the table's sampling error.
TEST(ChanceToWin, RisesWithOwnScoreWithinSamplingError) {
  const WinTable& t = DealerWinTable();
  for (int d = 0; d < kWinGridSize; ++d) {
    for (int p = 0; p < kWinGridSize; ++p) {
      if (d + 1 < kWinGridSize) {
        const double error = std::hypot(StandardError(t[d][p]), StandardError(t[d + 1][p]));
        EXPECT_GE(t[d + 1][p], t[d][p] - 3.5 * error)
            << "dealer " << kWinGrid[d] << ":" << kWinGrid[p];
      }
      if (p + 1 < kWinGridSize) {
        const double error = std::hypot(StandardError(t[d][p]), StandardError(t[d][p + 1]));
        EXPECT_LE(t[d][p + 1], t[d][p] + 3.5 * error)
            << "dealer " << kWinGrid[d] << ":" << kWinGrid[p];
      }
    }
  }
  // The same for the side that does not deal, score by score.
  for (int other : {0, 60, 110, 119}) {
    for (int own = 0; own < 120; ++own) {
      const double error = 2 * 3.5 * StandardError(ChanceToWin(own, other, false));
      EXPECT_GE(ChanceToWin(own + 1, other, false), ChanceToWin(own, other, false) - error)
          << own << ":" << other;
    }
  }
}

}  // namespace
}  // namespace pegwarren

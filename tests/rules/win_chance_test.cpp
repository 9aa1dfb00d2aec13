#include "rules/win_chance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace pegwarren {
namespace {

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
// pair of scores.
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

// The chance shown at each pair of scores checked lies within 2 points of
// the share of whole games of the expert against itself that the dealer
// won from there. (The table's grid read in straight lines was 5 to 7
// points out in the middle of the game.)
TEST(ChanceToWin, WithinTwoPointsOfWholeGamesAtEveryCheckedPair) {
  ASSERT_EQ(WinTableChecks().size(), 30U);
  for (const WinCheck& check : WinTableChecks()) {
    const double played = static_cast<double>(check.Wins) / WinCheckGames();
    EXPECT_NEAR(ChanceToWin(check.DealerScore, check.PoneScore, true), played, 0.02)
        << "dealer " << check.DealerScore << ":" << check.PoneScore;
    // The side that does not deal, read from the same entry.
    EXPECT_NEAR(ChanceToWin(check.PoneScore, check.DealerScore, false), 1 - played, 0.02);
  }
}

// The pairs checked come from the whole board, not one corner of it.
TEST(ChanceToWin, TheCheckedPairsAreSpreadOverTheBoard) {
  std::set<std::pair<int, int>> quarters;
  for (const WinCheck& check : WinTableChecks()) {
    ASSERT_GE(check.DealerScore, 0);
    ASSERT_LT(check.DealerScore, kWinScores);
    ASSERT_GE(check.PoneScore, 0);
    ASSERT_LT(check.PoneScore, kWinScores);
    ASSERT_LE(check.Wins, WinCheckGames());
    quarters.insert({check.DealerScore / 61, check.PoneScore / 61});
  }
  EXPECT_EQ(quarters.size(), 4U);
}

// A point more of one's own never makes the chance smaller, nor a point
// more of the other side's larger, anywhere on the board. Worked out from
// one set of deals this holds exactly; near the end the deals played again
// at each pair of scores are samples of their own, and may leave a few
// hundredths of a point either way.
TEST(ChanceToWin, RisesWithOwnScoreAndFallsWithTheOthers) {
  constexpr double kEndSampling = 0.001;
  for (bool ownDeals : {true, false}) {
    for (int own = 0; own <= 120; ++own) {
      for (int other = 0; other <= 120; ++other) {
        const double here = ChanceToWin(own, other, ownDeals);
        ASSERT_GE(ChanceToWin(own + 1, other, ownDeals), here - kEndSampling)
            << own << ":" << other;
        ASSERT_LE(ChanceToWin(own, other + 1, ownDeals), here + kEndSampling)
            << own << ":" << other;
      }
    }
  }
}

// Scores off the board are read at its edges: below 0 as 0, from 121 on
// as a game won; nothing is read past the table (a build with the
// library's checks on fails here if it were).
TEST(ChanceToWin, ScoresOffTheBoardAreReadAtItsEdges) {
  struct Case {
    int Own, Other;
    int ReadOwn, ReadOther;  // the scores read instead; -1: the game is over
    double Over;             // then the chance
  };
  for (const Case& c :
       {Case{-1, 0, 0, 0, 0}, Case{0, -30, 0, 0, 0}, Case{-5, 120, 0, 120, 0},
        Case{120, -1, 120, 0, 0}, Case{121, 0, -1, -1, 1}, Case{500, 500, -1, -1, 1},
        Case{0, 121, -1, -1, 0}, Case{119, 1000, -1, -1, 0}}) {
    for (bool ownDeals : {true, false}) {
      const double expected =
          c.ReadOwn < 0 ? c.Over : ChanceToWin(c.ReadOwn, c.ReadOther, ownDeals);
      EXPECT_EQ(ChanceToWin(c.Own, c.Other, ownDeals), expected)
          << c.Own << ":" << c.Other << " " << ownDeals;
    }
  }
}

}  // namespace
}  // namespace pegwarren

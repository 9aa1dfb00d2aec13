#include "rules/given_away.h"

#include <gtest/gtest.h>

#include "rules/coach.h"
#include "rules/win_chance.h"
#include "state/coach_notes.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

TEST(ChanceGiven, IsTheTablesChanceWithThePointsMoreLessAsItStands) {
  for (const bool ownDeals : {false, true}) {
    EXPECT_DOUBLE_EQ(ChanceGiven(0, 0, ownDeals, 15),
                     ChanceToWin(15, 0, ownDeals) - ChanceToWin(0, 0, ownDeals));
    // Halfway between two whole scores, halfway between their chances.
    EXPECT_NEAR(ChanceGiven(60, 45, ownDeals, 2.5),
                (ChanceToWin(62, 45, ownDeals) + ChanceToWin(63, 45, ownDeals)) / 2 -
                    ChanceToWin(60, 45, ownDeals),
                1e-12);
    // Points past the game hole are worth no more than reaching it.
    EXPECT_DOUBLE_EQ(ChanceGiven(118, 100, ownDeals, 9), 1 - ChanceToWin(118, 100, ownDeals));
  }
}

TEST(ChanceGiven, NothingGivenAwayOrAGameOverIsWorthNothing) {
  EXPECT_EQ(ChanceGiven(40, 50, true, 0), 0);
  EXPECT_EQ(ChanceGiven(40, 50, true, -1.5), 0);  // a choice better than the coach's best
  EXPECT_EQ(ChanceGiven(121, 50, true, 3), 0);
  EXPECT_EQ(ChanceGiven(40, 121, false, 3), 0);
}

using testing::MakeRow;

TEST(DiscardGiven, TheBestSplitGivesNothingAndAnotherItsNetBelowTheBest) {
  const CardRow six = MakeRow("5H 5D 6S JC QH KD");
  for (const bool ownCrib : {false, true}) {
    const auto splits = RankedSplits(six, ownCrib);
    EXPECT_EQ(DiscardGiven(six, ownCrib, splits[0].First, splits[0].Second), 0);
    EXPECT_DOUBLE_EQ(DiscardGiven(six, ownCrib, splits[14].Second, splits[14].First),
                     splits[0].Net - splits[14].Net);
    EXPECT_GT(DiscardGiven(six, ownCrib, splits[14].First, splits[14].Second), 0);
  }
  // Two cards that are not among the six: nothing to tell.
  EXPECT_EQ(DiscardGiven(six, true, MakeRow("AS 2S")[1], MakeRow("AS 2S")[2]), 0);
}

// A game worked out by hand: the person started with 52% of the game, gave
// away 6.1% in his decisions while the computer gave away 2.3%, so the
// decisions cost him 3.8%. Lost, the cards took 48.2% from him; won, they
// brought him 51.8%.
TEST(Luck, IsTheResultLessTheStartLessWhatTheDecisionsEarned) {
  GivenAway given;
  given.StartChance = 0.52;
  given.Chance = 0.061;
  given.ComputerChance = 0.023;
  EXPECT_NEAR(given.Skill(), -0.038, 1e-12);
  EXPECT_NEAR(given.Luck(false), -0.482, 1e-12);
  EXPECT_NEAR(given.Luck(true), 0.518, 1e-12);
  // Before any deal the start is taken as even.
  EXPECT_NEAR(GivenAway{}.Luck(true), 0.5, 1e-12);
}

}  // namespace
}  // namespace pegwarren

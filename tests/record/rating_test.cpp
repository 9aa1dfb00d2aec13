#include "record/rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "record/plain_maths.h"

namespace pegwarren {
namespace {

// Glickman's worked example of the Glicko system: a player at 1500 with a
// deviation of 200 beats one at 1400 (deviation 30) and loses to one at
// 1550 (100) and one at 1700 (300) in a rating period, and comes out at
// 1464 with a deviation of 151.4.
TEST(Rating, GlickmansWorkedExample) {
  const std::vector<RatedGame> games = {{{1400, 30}, 1}, {{1550, 100}, 0}, {{1700, 300}, 0}};
  const Rating after = AfterPeriod({1500, 200}, games);
  EXPECT_NEAR(after.Value, 1464.1, 0.1);
  EXPECT_NEAR(after.Deviation, 151.4, 0.1);
}

TEST(Rating, APeriodWithoutGamesLeavesTheRatingAndOneGameMovesItTheWayOfTheResult) {
  const Rating before{1600, 80};
  const Rating same = AfterPeriod(before, {});
  EXPECT_EQ(same.Value, before.Value);
  EXPECT_EQ(same.Deviation, before.Deviation);
  const RatedGame won{{1500, 0}, 1}, lost{{1500, 0}, 0};
  EXPECT_GT(AfterPeriod(before, {&won, 1}).Value, before.Value);
  EXPECT_LT(AfterPeriod(before, {&lost, 1}).Value, before.Value);
  EXPECT_LT(AfterPeriod(before, {&lost, 1}).Deviation, before.Deviation);
}

TEST(Rating, TheDeviationGrowsInQuadratureUpToTheFirstOne) {
  EXPECT_NEAR(Aged({1500, 30}, 40).Deviation, 50, 1e-9);
  EXPECT_NEAR(Aged({1500, 30}, 10, 16).Deviation, 50, 1e-9);
  EXPECT_EQ(Aged({1500, 340}, 100).Deviation, kFirstRating.Deviation);
  EXPECT_EQ(Aged({1234, 30}, 40).Value, 1234);
}

// Games against an equal anchor, one a period with the deviation grown
// before each: a steady player's deviation settles, and it settles below
// the mark of a provisional rating.
TEST(Rating, TheDeviationSettlesOverALongRecord) {
  Rating r = kFirstRating;
  for (int game = 0; game < 2000; ++game) {
    const RatedGame g{{1500, 0}, game % 2 == 0 ? 1.0 : 0.0};
    r = AfterPeriod(Aged(r, kDeviationGrowth), {&g, 1});
  }
  EXPECT_GT(r.Deviation, 50);
  EXPECT_LT(r.Deviation, 70);
  EXPECT_LT(r.Deviation, kProvisionalDeviation);
  EXPECT_NEAR(r.Value, 1500, 60);
}

TEST(Rating, AnchorsAreTheTwoComputersAlone) {
  ASSERT_TRUE(AnchorOf("classic"));
  ASSERT_TRUE(AnchorOf("expert"));
  EXPECT_EQ(AnchorOf("classic")->Value, 1500);
  EXPECT_GT(AnchorOf("expert")->Value, AnchorOf("classic")->Value);
  EXPECT_FALSE(AnchorOf("master"));
  EXPECT_FALSE(AnchorOf(""));
}

TEST(PlainMaths, AgreesWithTheLibrary) {
  for (const double x : {-700.0, -20.5, -1.0, -0.01, 0.0, 0.3, 1.0, 2.302585, 15.0, 300.0}) {
    EXPECT_NEAR(PlainExp(x) / std::exp(x), 1.0, 1e-12) << x;
  }
  for (const double x : {1e-12, 0.25, 1.0, 2.0, 151.4 * 151.4, 1e12})
    EXPECT_NEAR(PlainSqrt(x) / std::sqrt(x), 1.0, 1e-14) << x;
  EXPECT_EQ(PlainSqrt(0), 0);
  EXPECT_EQ(PlainSqrt(-1), 0);
}

}  // namespace
}  // namespace pegwarren

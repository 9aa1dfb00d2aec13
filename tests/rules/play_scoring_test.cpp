#include "rules/play_points.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakePile;

struct PileCase {
  const char* Pile;  // in the order played; the last card is the one scored
  int Fifteens, Pairs, Runs;
};

class LastCardScores : public ::testing::TestWithParam<PileCase> {};

TEST_P(LastCardScores, FromTheWholeSeries) {
  const PileCase& c = GetParam();
  int n = 0;
  const auto pile = MakePile(c.Pile, &n);
  EXPECT_EQ(FifteenPoints(pile, n), c.Fifteens);
  EXPECT_EQ(PairPoints(pile, n), c.Pairs);
  EXPECT_EQ(RunPoints(pile, n), c.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Pegging, LastCardScores,
    ::testing::Values(PileCase{"5S", 0, 0, 0},              // a lead scores nothing
                      PileCase{"7S 8H", 2, 0, 0},           // fifteen
                      PileCase{"5S TH", 2, 0, 0},           //
                      PileCase{"7S 7H", 0, 2, 0},           // pair
                      PileCase{"5S 5H 5D", 2, 6, 0},        // three of a kind and fifteen: 8
                      PileCase{"7S 7H 7D", 0, 6, 0},        //
                      PileCase{"4S 4H 4D 4C", 0, 12, 0},    // four of a kind
                      PileCase{"4S 4H 4D 2C 4C", 0, 0, 0},  // broken by the two
                      PileCase{"5S 6H 5D", 0, 0, 0},        // a pair split by a card is none
                      PileCase{"TS KH", 0, 0, 0},           // equal pips, different ranks
                      PileCase{"3S 5H 4D", 0, 0, 3},        // run in any order
                      PileCase{"3S 5H 4D 6C", 0, 0, 4},     // grows to four
                      PileCase{"3S 5H 4D 6C 7H", 0, 0, 5},  // and to five at 25
                      PileCase{"2S 3H 3D 4C", 0, 0, 0},     // a repeated rank breaks the run
                      PileCase{"2S 4H 3D 3C", 0, 2, 0},     // the pair counts, the run does not
                      PileCase{"AS 2H 3D", 0, 0, 3},        // ace low
                      PileCase{"QS KH AD", 0, 0, 0},        // never high
                      PileCase{"4S 3H 6D", 0, 0, 0},        //
                      PileCase{"4S 3H 6D 5C", 0, 0, 4},  // longer tail runs when the short does not
                      PileCase{"6S 4H 5D", 2, 0, 3},     // fifteen and run together
                      PileCase{"AS 2H 3D 4C 5S", 2, 0, 5},            //
                      PileCase{"9S 8H 7D 6C", 0, 0, 4},               // descending
                      PileCase{"KS 9H 8D 7C", 0, 0, 3},               // only the tail counts
                      PileCase{"3S 4H 5D 3C", 2, 0, 3},               // 4-5-3 is a run, 3-3 split
                      PileCase{"2S 3H 4D 5C 6S 7H", 0, 0, 6},         // six long at 27
                      PileCase{"AS AH AD AC 2S 2H 3D 3C", 0, 2, 0}),  // eight cards at 14
    [](const auto& param_info) { return CardsName(param_info.param.Pile); });

TEST(PlayScoringChecks, ReadOnlyTheCardsOfTheSeries) {
  // Stale cards above the count must not take part.
  int n = 0;
  auto pile = MakePile("7S 8H 8D", &n);
  EXPECT_EQ(PairPoints(pile, 2), 0);
  EXPECT_EQ(FifteenPoints(pile, 2), 2);
  pile = MakePile("3S 4H 5D", &n);
  EXPECT_EQ(RunPoints(pile, 2), 0);
}

TEST(PlayScoringChecks, StrayCountsReadNothingOutsideThePile) {
  int n = 0;
  const auto pile = MakePile("5S 5H 5D 5C", &n);
  EXPECT_EQ(PairPoints(pile, 0), 0);
  EXPECT_EQ(RunPoints(pile, -3), 0);
  EXPECT_EQ(FifteenPoints(pile, 20), 0);  // read as eight: count 20
}

}  // namespace
}  // namespace pegwarren

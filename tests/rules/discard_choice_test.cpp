#include "rules/discard_choice.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// --- Which split wins ---

struct SplitCase {
  const char* Hand;
  bool OwnCrib;
  std::pair<int, int> Expected;
};

class BestDiscardTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(BestDiscardTest, ChoosesTheFirstSplitOfGreatestValue) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(BestDiscard(MakeRow(c.Hand), c.OwnCrib), c.Expected) << c.Hand;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BestDiscardTest,
    ::testing::Values(
        // Own crib: the seven and eight (a fifteen laid away) with jack,
        // queen, king kept, 5; three later splits also make 5.
        SplitCase{"7C 8C 9H JH QH KC", true, {1, 2}},
        // Opponent's crib: the fifteen must not go; jack and queen of hearts
        // leave 7 8 9 K (run and fifteen), the first of three splits worth 5.
        SplitCase{"7C 8C 9H JH QH KC", false, {4, 5}},
        SplitCase{"2D 3S 4D 7C 8C QH", true, {4, 5}},   // 5 kept + 2 away
        SplitCase{"2D 3S 4D 7C 8C QH", false, {4, 6}},  // 5 kept, 0 away
        // All pips even, no pairs, runs or four of a suit: every split is 0.
        SplitCase{"2S 4H 6C 8D QS KH", true, {1, 2}}, SplitCase{"2S 4H 6C 8D QS KH", false, {1, 2}},
        // Ties away from slots 1 and 2: (4,5), (4,6) and (5,6) all give 5.
        SplitCase{"AS 2H 3C 9D TS KH", true, {4, 5}}, SplitCase{"AS 2H 3C 9D TS KH", false, {4, 5}},
        // Own crib: (1,3), (1,6), (2,3), (2,6) give 11; opponent's crib:
        // every split from (3,4) on keeps the two fives and gives 10.
        SplitCase{"5S 5H TC JD QS KH", true, {1, 3}},
        SplitCase{"5S 5H TC JD QS KH", false, {3, 4}}),
    [](const auto& p) {
      return CardsName(p.param.Hand) + (p.param.OwnCrib ? "_own_crib" : "_opponents_crib");
    });

// --- The computer lays away ---
}  // namespace
}  // namespace pegwarren

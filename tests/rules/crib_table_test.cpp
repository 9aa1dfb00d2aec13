#include <gtest/gtest.h>

#include "rules/crib_table.h"
#include "rules/crib_table_generator.h"
#include "rules/expert.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// The checked-in table is what the generator makes: its first rows are
// made again here with the seed and the deals per row it was made with
// (each row draws from its own stream, so no other row is needed).
TEST(CribTable, TheGeneratorMakesItsFirstRowsAgain) {
  ASSERT_GT(CribTableDeals(), 0);
  for (int index = 0; index < 2; ++index) {
    const CribRow& row = CribTable()[index];
    ASSERT_EQ(row.Key, CribRowKeyAt(index));
    const double mean = GenerateCribMean(row.Key, CribTableSeed(), CribTableDeals());
    EXPECT_EQ(FormatCribRow({row.Key, mean}), FormatCribRow(row)) << index;
  }
}

TEST(CribTable, EveryKeyHasOneRow) {
  for (int index = 0; index < kCribRows; ++index) {
    const CribRowKey key = CribRowKeyAt(index);
    EXPECT_EQ(CribRowIndex(key), index);
    EXPECT_EQ(CribTable()[index].Key, key);
    EXPECT_LE(key.Low, key.High);
    EXPECT_FALSE(key.Suited && key.Low == key.High);
  }
}

struct LookUpCase {
  const char* First;
  const char* Second;
  bool OwnCrib;
  CribRowKey Key;
};

class CribLookUp : public ::testing::TestWithParam<LookUpCase> {};

TEST_P(CribLookUp, ByRanksInEitherOrderAndWhetherTheySuit) {
  const LookUpCase& c = GetParam();
  const double expected = CribTable()[CribRowIndex(c.Key)].Mean;
  EXPECT_EQ(ExpectedCrib(Harness::C(c.First), Harness::C(c.Second), c.OwnCrib), expected);
  EXPECT_EQ(ExpectedCrib(Harness::C(c.Second), Harness::C(c.First), c.OwnCrib), expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CribLookUp,
                         ::testing::Values(LookUpCase{"5S", "5H", true, {true, 5, 5, false}},
                                           LookUpCase{"KD", "TD", true, {true, 10, 13, true}},
                                           LookUpCase{"KD", "TC", false, {false, 10, 13, false}},
                                           LookUpCase{"AH", "2H", false, {false, 1, 2, true}}));

// A sanity check on the data: fives and fifteens feed a crib, cards far
// apart starve it, and two cards laid into the opponent's crib meet the two
// its owner lays in to suit it, so they make more there than in one's own
// crib, where the opponent adds two cards in defence.
TEST(CribTable, FivesFeedACribAndFarCardsStarveIt) {
  const auto crib = [](const char* a, const char* b, bool own) {
    return ExpectedCrib(Harness::C(a), Harness::C(b), own);
  };
  EXPECT_GT(crib("5S", "5H", true), 8.0);
  EXPECT_GT(crib("5S", "JH", true), crib("9S", "KH", true) + 2.0);
  EXPECT_GT(crib("7S", "8H", true), crib("AS", "9H", true));
  EXPECT_GT(crib("5S", "5H", false), crib("5S", "5H", true));
}

}  // namespace
}  // namespace pegwarren

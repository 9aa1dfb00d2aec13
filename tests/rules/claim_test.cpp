// Judging the points a person claims for his own hand or crib, and naming
// what a low claim missed.
#include "rules/claim.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The turn-up goes into slot 5, behind the four cards of the hand. The crib flag changes the count
// for the same cards: four hearts with a five of spades make 11 as a hand and 7 as a crib.
HandCount PartsOf(const std::string& hand, const std::string& turnUp, bool isCrib = false) {
  CardRow row = MakeRow(hand);
  row[5] = Harness::C(turnUp);
  return CountCards(row, kHandCards, /*withTurnUp=*/true, isCrib);
}

// Counted is what the cards are worth, whatever was claimed. For 10 counted, a claim of 10 pegs 10
// and misses 0, a claim of 7 pegs 7 and misses 3, and a claim of 11 pegs nothing and also has 0
// missed, since the missed points belong to low claims.
struct ClaimCase {
  const char* Name;
  const char* Hand;
  const char* TurnUp;
  bool IsCrib;
  int Claimed;
  ClaimKind Kind;
  int Counted, Pegged, Missed;
  const char* MissedName;  // for a low claim
  // GoogleTest finds this by argument-dependent lookup and then prints the case's name on a
  // failure instead of the raw bytes of the struct.
  friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.Name; }
};

class JudgeClaimTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(JudgeClaimTest, PegsTheRightOrLowClaimAndRefusesTooMany) {
  const ClaimCase& c = GetParam();
  const HandCount parts = PartsOf(c.Hand, c.TurnUp, c.IsCrib);
  const ClaimVerdict v = JudgeClaim(parts, c.Claimed);
  EXPECT_EQ(v.Kind, c.Kind);
  EXPECT_EQ(v.Claimed, c.Claimed);
  EXPECT_EQ(v.Counted, c.Counted);
  EXPECT_EQ(v.Pegged, c.Pegged);
  EXPECT_EQ(v.Missed, c.Missed);
  if (c.Kind == ClaimKind::kLow) {
    // Several sets of pieces can add up to the same points, and the cases fix which one is named.
    // Of 29, the 12 missed could be six pairs, but "6 fifteens" is expected; 2 missed of 10 is
    // "fifteen 2" and not the pair. Where no set fits, as for 1 of that 10, the bare points are
    // named.
    EXPECT_EQ(MissedName(parts, v.Missed), c.MissedName);
  }
}

// 3 4 4 5 with a king: fifteen 2, a pair, two runs of 3 (10).
// J 2 4 6 with the nine of the jack's suit: two fifteens and his knob (5).
// A 2 3 4 of hearts with a five of spades: fifteen 2, a run of 5 and a flush
// of 4 as a hand (11); the crib scores no flush of four (7).
// 5 5 5 J with the last five, the jack of its suit: 29.
INSTANTIATE_TEST_SUITE_P(
    Claims, JudgeClaimTest,
    ::testing::Values(
        ClaimCase{"Right", "3S 4H 4D 5C", "KH", false, 10, ClaimKind::kRight, 10, 10, 0, ""},
        ClaimCase{"LowByARun", "3S 4H 4D 5C", "KH", false, 7, ClaimKind::kLow, 10, 7, 3,
                  "a run of 3"},
        ClaimCase{"LowByTwoRuns", "3S 4H 4D 5C", "KH", false, 4, ClaimKind::kLow, 10, 4, 6,
                  "2 runs of 3"},
        ClaimCase{"LowByAFifteen", "3S 4H 4D 5C", "KH", false, 8, ClaimKind::kLow, 10, 8, 2,
                  "fifteen 2"},
        ClaimCase{"LowByAFifteenAndARun", "3S 4H 4D 5C", "KH", false, 5, ClaimKind::kLow, 10, 5, 5,
                  "fifteen 2, a run of 3"},
        ClaimCase{"LowByNoPieceExactly", "3S 4H 4D 5C", "KH", false, 9, ClaimKind::kLow, 10, 9, 1,
                  "1 point"},
        ClaimCase{"LowByAll", "3S 4H 4D 5C", "KH", false, 0, ClaimKind::kLow, 10, 0, 10,
                  "fifteen 2, a pair, 2 runs of 3"},
        ClaimCase{"OneTooMany", "3S 4H 4D 5C", "KH", false, 11, ClaimKind::kTooMany, 10, 0, 0, ""},
        ClaimCase{"FarTooMany", "3S 4H 4D 5C", "KH", false, 99, ClaimKind::kTooMany, 10, 0, 0, ""},
        ClaimCase{"NothingClaimedRight", "2S 4H 6D 8C", "KH", false, 0, ClaimKind::kRight, 0, 0, 0,
                  ""},
        ClaimCase{"NothingClaimedOne", "2S 4H 6D 8C", "KH", false, 1, ClaimKind::kTooMany, 0, 0, 0,
                  ""},
        ClaimCase{"LowByHisKnob", "JH 2C 4D 6S", "9H", false, 4, ClaimKind::kLow, 5, 4, 1,
                  "his knob"},
        ClaimCase{"LowByTheFlush", "AH 2H 3H 4H", "5S", false, 7, ClaimKind::kLow, 11, 7, 4,
                  "a flush of 4"},
        ClaimCase{"LowByTheLongRun", "AH 2H 3H 4H", "5S", false, 6, ClaimKind::kLow, 11, 6, 5,
                  "a run of 5"},
        ClaimCase{"CribHasNoFlushOfFour", "AH 2H 3H 4H", "5S", true, 8, ClaimKind::kTooMany, 7, 0,
                  0, ""},
        ClaimCase{"TwentyNineRight", "5H 5D 5C JS", "5S", false, 29, ClaimKind::kRight, 29, 29, 0,
                  ""},
        ClaimCase{"TwentyNineLowByHisKnob", "5H 5D 5C JS", "5S", false, 28, ClaimKind::kLow, 29, 28,
                  1, "his knob"},
        ClaimCase{"TwentyNineLowByPairs", "5H 5D 5C JS", "5S", false, 17, ClaimKind::kLow, 29, 17,
                  12, "6 fifteens"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The runs arrive as one sum and have to be split by their length. 3 3 4 4 5 has 2 x 2 x 1 = 4
// runs of three, 12 points; 3 4 5 6 6 has 2 runs of four, 8 points. In the second hand the pieces
// are all worth an even number, so 3 missed points get no name of a piece.
TEST(MissedName, DoubleDoubleRunIsFourRunsOfThreeAndDoubleRunOfFourTwoOfFour) {
  const HandCount doubleDouble = PartsOf("3S 3H 4D 4C", "5H");  // runs 12
  EXPECT_EQ(MissedName(doubleDouble, 3), "a run of 3");
  EXPECT_EQ(MissedName(doubleDouble, 12), "4 runs of 3");
  const HandCount doubleFour = PartsOf("3S 4H 5D 6C", "6H");  // runs 8
  EXPECT_EQ(MissedName(doubleFour, 4), "a run of 4");
  EXPECT_EQ(MissedName(doubleFour, 3), "3 points");
}

// An empty Points means that the text is refused, which is not the same as a claim of 0.
struct DigitsCase {
  const char* Typed;
  std::optional<int> Points;
};

TEST(ClaimFromDigits, OneOrTwoDigitsWithNineteenForNothing) {
  // 19 is read as 0 because no cribbage hand can score it, and players use it to say they have
  // nothing. A leading zero is allowed, while signs, spaces, letters, an empty text and a third
  // digit are refused. There is no upper bound at 29: 99 is read as it stands, and it is
  // JudgeClaim that finds it too many.
  const DigitsCase cases[] = {{"0", 0},   {"7", 7},   {"07", 7},  {"12", 12},  {"19", 0},
                              {"29", 29}, {"99", 99}, {"", {}},   {"123", {}}, {"1a", {}},
                              {"x", {}},  {" 5", {}}, {"-1", {}}, {"5 ", {}},  {"190", {}}};
  for (const DigitsCase& c : cases) EXPECT_EQ(ClaimFromDigits(c.Typed), c.Points) << c.Typed;
}

}  // namespace
}  // namespace pegwarren

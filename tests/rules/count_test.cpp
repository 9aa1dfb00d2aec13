// The count of a hand or crib, component by component.
#include "rules/hand_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

int CardsNamed(const std::string& names) {
  std::istringstream in(names);
  int n = 0;
  for (std::string name; in >> name;) ++n;
  return n;
}

struct HandCase {
  const char* Name;
  const char* Hand;    // the cards counted, from slot 1
  const char* TurnUp;  // empty for a count without the turn-up
  bool IsCrib;
  HandCount Want;
  int Total;  // CountTotal: his knob is not part of it
};

std::ostream& operator<<(std::ostream& out, const HandCase& c) {
  return out << c.Hand << (*c.TurnUp != '\0' ? " + " : "") << c.TurnUp
             << (c.IsCrib ? " (crib)" : "");
}

class HandCountTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandCountTest, ScoresEveryComponent) {
  const HandCase& c = GetParam();
  CardRow row = MakeRow(c.Hand);
  const bool withTurnUp = *c.TurnUp != '\0';
  if (withTurnUp) row[5] = Harness::C(c.TurnUp);
  const HandCount got = CountCards(row, CardsNamed(c.Hand), withTurnUp, c.IsCrib);
  EXPECT_EQ(got.Fifteens, c.Want.Fifteens) << "fifteens";
  EXPECT_EQ(got.Pairs, c.Want.Pairs) << "pairs";
  EXPECT_EQ(got.Runs, c.Want.Runs) << "runs";
  EXPECT_EQ(got.Flush, c.Want.Flush) << "flush";
  EXPECT_EQ(got.HisKnob, c.Want.HisKnob) << "his knob";
  EXPECT_EQ(got.Total(), c.Total);
}

const HandCase kHandCases[] = {
    // The best hand: four fives and the jack of the turn-up's suit.
    {"BestHand", "5H 5D 5C JS", "5S", false, {.Fifteens = 16, .Pairs = 12, .HisKnob = 1}, 28},
    {"BestHandAsCrib", "5H 5D 5C JS", "5S", true, {.Fifteens = 16, .Pairs = 12, .HisKnob = 1}, 28},
    {"FourFivesJackTurnedUp", "5S 5D 5C 5H", "JD", false, {.Fifteens = 16, .Pairs = 12}, 28},
    // Runs multiplied by cards of equal rank.
    {"DoubleRunOfThree", "3S 4H 4D 5C", "KS", false, {.Fifteens = 2, .Pairs = 2, .Runs = 6}, 10},
    {"TripleRun", "3S 4H 4D 4C", "5S", false, {.Fifteens = 2, .Pairs = 6, .Runs = 9}, 17},
    {"DoubleDoubleRunLow", "3S 3H 4D 4C", "5S", false, {.Fifteens = 4, .Pairs = 4, .Runs = 12}, 20},
    {"DoubleDoubleRun", "4S 5D 5C 6H", "6S", false, {.Fifteens = 8, .Pairs = 4, .Runs = 12}, 24},
    {"TripleRunOfSixes", "4S 5H 6D 6C", "6S", false, {.Fifteens = 6, .Pairs = 6, .Runs = 9}, 21},
    {"DoubleRunOfFour", "3S 4H 5D 6C", "6S", false, {.Fifteens = 6, .Pairs = 2, .Runs = 8}, 16},
    {"RunOfFourUnrelatedTurnUp", "2S 3D 4C 5H", "9S", false, {.Fifteens = 2, .Runs = 4}, 6},
    // A run of five hides the shorter runs inside it.
    {"RunOfFiveAndFlush", "AH 2H 3H 4H", "5H", false, {.Fifteens = 2, .Runs = 5, .Flush = 5}, 12},
    {"RunOfFiveAndFlushAsCrib",
     "AH 2H 3H 4H",
     "5H",
     true,
     {.Fifteens = 2, .Runs = 5, .Flush = 5},
     12},
    {"RunOfFiveCourtCards", "9S TD JC QH", "KS", false, {.Runs = 5}, 5},
    // The ace is low only: king, ace, two is no run.
    {"NoRunRoundTheCorner", "QS KD AH 2C", "3S", false, {.Fifteens = 4, .Runs = 3}, 7},
    // Flushes: four of the hand's own cards, or all five; a crib only five.
    {"FourFlushInHand", "AH 2H 3H 4H", "5S", false, {.Fifteens = 2, .Runs = 5, .Flush = 4}, 11},
    {"FourFlushInCribScoresNothing", "AH 2H 3H 4H", "5S", true, {.Fifteens = 2, .Runs = 5}, 7},
    {"FiveFlushInCrib", "2H 4H 6H 8H", "TH", true, {.Flush = 5}, 5},
    {"TurnUpCannotCompleteFourFlush", "2H 4H 6H 8S", "9H", false, {.Fifteens = 4}, 4},
    // His knob: the jack of the turn-up's suit in the hand's own cards.
    {"HisKnob", "JH 2C 4D 6S", "9H", false, {.Fifteens = 4, .HisKnob = 1}, 4},
    {"JackTurnedUpIsNoKnob", "2C 4D 6S 9H", "JH", false, {.Fifteens = 4}, 4},
    {"JackOfOtherSuitIsNoKnob", "JS 2C 4D 6S", "9H", false, {.Fifteens = 4}, 4},
    {"TenCardsAndAFive", "TS JD QC KH", "5S", false, {.Fifteens = 8, .Runs = 4}, 12},
    // Four cards without the turn-up, as the discard advice counts them.
    {"FourCardFlushNoTurnUp", "2H 4H 6H 8H", "", false, {.Flush = 4}, 4},
    {"FourCardsNoFlushNoTurnUp", "2H 4H 6H 8S", "", false, {}, 0},
    {"FourCardRunNoTurnUp", "3S 4D 5C 9H", "", false, {.Runs = 3}, 3},
    {"FourCardDoubleRunNoTurnUp",
     "3S 3H 4D 5C",
     "",
     false,
     {.Fifteens = 2, .Pairs = 2, .Runs = 6},
     10},
    // Two laid-away cards: a fifteen or a pair, never both.
    {"TwoCardsFifteen", "7S 8D", "", false, {.Fifteens = 2}, 2},
    {"TwoCardsPair", "KS KD", "", false, {.Pairs = 2}, 2},
    {"TenAndKingAreNoPair", "TS KS", "", false, {}, 0},
    {"TwoCardsNothing", "AS 9D", "", false, {}, 0},
    // Fewer than two cards score nothing.
    {"OneCard", "5S", "", false, {}, 0},
    {"NoCards", "", "", false, {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandCountTest, ::testing::ValuesIn(kHandCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// Cards of one rank end in the order of the exchange sort the displays
// show, whatever order they came in: every arrangement of hands rich in
// ties, with and without the turn-up, and the slot past them untouched.
TEST(CountCardsOrder, LeavesTheRowAsTheExchangeSortDoes) {
  for (const char* names :
       {"5H 5D 5C JS 5S", "3H 3D 4S 4C 9H", "KH KD AS AC KS", "7H 8D 7S 8C 7C", "2H 9D 2S 9C"}) {
    CardRow cards = MakeRow(names);
    const int n = CardsNamed(names);
    std::array<int, 5> order{1, 2, 3, 4, 5};
    do {
      CardRow row{};
      for (int slot = 1; slot <= n; ++slot) row[slot] = cards[order[slot - 1]];
      row[6] = Harness::C("QC");
      for (const bool withTurnUp : {true, false}) {
        const int counted = withTurnUp ? n - 1 : std::min(n, 4);
        CardRow counting = row;
        CardRow want = row;
        SortCards(want.data(), withTurnUp ? n : counted);
        CountCards(counting, counted, withTurnUp, false);
        for (int slot = 1; slot <= 6; ++slot)
          ASSERT_EQ(counting[slot], want[slot])
              << names << " arranged " << order[0] << order[1] << order[2] << order[3] << order[4]
              << ", slot " << slot << (withTurnUp ? " with" : " without") << " turn-up";
      }
    } while (std::next_permutation(order.begin(), order.begin() + n));
  }
}

// The cards past those counted are never read: a stale fifth card of the
// jack's suit makes no knob, and a count of two leaves the rest untouched.
TEST(CountCardsSlots, WithoutTurnUpIgnoresSlotFiveAndNeverScoresHisKnob) {
  CardRow row = MakeRow("JH 2H 4H 6H 9H");
  const HandCount count = CountCards(row, 4, false, false);
  EXPECT_EQ(count.HisKnob, 0);
  EXPECT_EQ(count.Flush, 4);
  EXPECT_EQ(count.Fifteens, 0);  // J+5 would be a fifteen had the turn-up been counted
  EXPECT_EQ(count.Total(), 4);
  EXPECT_EQ(row[5], Harness::C("9H"));
}

TEST(CountCardsSlots, TwoCardCountReadsOnlyItsTwoSlots) {
  CardRow row = MakeRow("KS 8D 7C 5H 5D QH");
  const HandCount count = CountCards(row, 2, false, false);
  EXPECT_EQ(count.Fifteens, 0);
  EXPECT_EQ(count.Pairs, 0);
  EXPECT_EQ(count.Total(), 0);
  EXPECT_EQ(row[1], Harness::C("8D"));  // the two are sorted, the rest untouched
  EXPECT_EQ(row[2], Harness::C("KS"));
  EXPECT_EQ(row[3], Harness::C("7C"));
}

}  // namespace
}  // namespace pegwarren

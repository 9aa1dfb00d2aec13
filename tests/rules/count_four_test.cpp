// The count of four cards and a turn-up where they lie agrees with the
// count that sorts them, and leaves them as they were.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "card_names.h"
#include "rules/hand_count.h"
#include "support/every_deal.h"

namespace pegwarren {
namespace {

using testing::Cards;

TEST(CountFour, AgreesWithTheSortingCountOnEveryDeal) {
  std::int64_t handsDiffering = 0, cribsDiffering = 0, rowsChanged = 0;
  testing::ForEveryDeal([&](CardRow& row) {
    const CardRow before = row;
    const HandCount hand = CountFour(row, row[5], /*isCrib=*/false);
    const HandCount crib = CountFour(row, row[5], /*isCrib=*/true);
    rowsChanged += row != before ? 1 : 0;
    CardRow sorted = row;
    handsDiffering += hand != CountCards(sorted, 4, true, false) ? 1 : 0;
    sorted = row;
    cribsDiffering += crib != CountCards(sorted, 4, true, true) ? 1 : 0;
  });
  EXPECT_EQ(handsDiffering, 0);
  EXPECT_EQ(cribsDiffering, 0);
  EXPECT_EQ(rowsChanged, 0);
}

// Hands kept in any order, with flushes and his knob, and a hand with a
// slot empty (counted from the cards there are).
TEST(CountFour, HandsInAnyOrderAndWithAnEmptySlot) {
  struct Case {
    const char* Four;
    const char* TurnUp;
    bool IsCrib;
  };
  const Case cases[] = {
      {"5H JS 5D 5C", "5S", false},  // the best hand: his knob, fifteens, pairs
      {"KH 2H 9H 4H", "7H", true},   // five of a suit, even in a crib
      {"KH 2H 9H 4H", "7S", false},  // four of a suit in a hand
      {"KH 2H 9H 4H", "7S", true},   // but not in a crib
      {"4C 3D 3S 2H", "AD", false},  // runs with a pair among them
      {"QD KC JH TS", "9S", false},  // a run of five, shuffled
      {"5H -- 5D JC", "5C", false},  // an empty slot
      {"-- -- -- --", "5C", false},  // nothing but the turn-up
  };
  for (const Case& c : cases) {
    const std::array<Card, 5> four = Cards<5>(c.Four);
    const Card turnUp = Cards<2>(c.TurnUp)[1];
    CardRow row{};
    for (int slot = 1; slot <= 4; ++slot) row[slot] = four[slot];
    row[5] = turnUp;
    EXPECT_EQ(CountFour(four, turnUp, c.IsCrib), CountCards(row, 4, true, c.IsCrib))
        << c.Four << " + " << c.TurnUp << (c.IsCrib ? " (crib)" : "");
  }
}

}  // namespace
}  // namespace pegwarren

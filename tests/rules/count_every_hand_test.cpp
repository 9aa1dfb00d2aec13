// Every four-card hand with every possible turn-up, counted as a hand.
//
// 270,725 hands times 48 turn-ups is 12,994,800 counts. The facts checked
// follow from the rules alone: the best score and exactly which deals reach
// it, the next best worked out by hand, and the scores no deal can make.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "rules/hand_count.h"
#include "support/every_deal.h"

namespace pegwarren {
namespace {

constexpr int kSpades = 1, kClubs = 2, kDiamonds = 3, kHearts = 4;
constexpr int kFive = 5, kJack = 11;

struct Deal {
  std::array<Card, 4> Hand;
  Card TurnUp;
};

struct Tally {
  std::array<std::int64_t, 30> ByScore{};  // score with his knob, 0 .. 29
  std::int64_t Counted = 0;
  std::int64_t OutOfRange = 0;
  std::vector<Deal> Best;  // every deal scoring 29
};

Tally CountEveryHand() {
  Tally tally;
  testing::ForEveryDeal([&](CardRow& row) {
    const Deal deal{{row[1], row[2], row[3], row[4]}, row[5]};
    const HandCount count = CountCards(row, 4, true, false);
    const int score = count.Total() + count.HisKnob;
    ++tally.Counted;
    if (score < 0 || score > 29) {
      ++tally.OutOfRange;
      return;
    }
    ++tally.ByScore[score];
    if (score == 29) tally.Best.push_back(deal);
  });
  return tally;
}

// How many deals make each score, as the well-known table of hand scores
// gives it; the entries 19, 25, 26, 27 are the scores no deal can make.
constexpr std::array<std::int64_t, 30> kDealsByScore{
    1'009'008, 99'792,  2'813'796, 505'008, 2'855'676, 697'508, 1'800'268, 751'324,
    1'137'236, 361'224, 388'740,   51'680,  317'340,   19'656,  90'100,    9'168,
    58'248,    11'196,  2'708,     0,       8'068,     2'496,   444,       356,
    3'680,     0,       0,         0,       76,        4};

// One test, as the count of all 13 million deals is the costly part.
TEST(CountEveryHand, BestScoresGapsAndDistribution) {
  const Tally tally = CountEveryHand();
  EXPECT_EQ(tally.Counted, 270'725 * 48);
  EXPECT_EQ(tally.OutOfRange, 0);

  // 29: a jack and the three fives of the other suits in the hand, and the
  // five of the jack's suit turned up. One such deal per suit of the jack.
  ASSERT_EQ(tally.Best.size(), 4u);
  std::array<int, 5> jackSuits{};
  for (const Deal& deal : tally.Best) {
    EXPECT_EQ(deal.TurnUp.RankNumber, kFive);
    int jacks = 0, fives = 0;
    for (const Card& card : deal.Hand) {
      if (card.RankNumber == kJack) {
        ++jacks;
        EXPECT_EQ(card.Suit, deal.TurnUp.Suit) << "the jack must match the turn-up's suit";
      }
      if (card.RankNumber == kFive) ++fives;
    }
    EXPECT_EQ(jacks, 1);
    EXPECT_EQ(fives, 3);
    for (int suit : {kSpades, kClubs, kDiamonds, kHearts})
      if (deal.TurnUp.Suit == SuitLetters[suit]) ++jackSuits[suit];
  }
  for (int suit : {kSpades, kClubs, kDiamonds, kHearts}) EXPECT_EQ(jackSuits[suit], 1) << suit;

  // 28 is four fives and any ten-card, without his knob. With one of the 12
  // tens, queens and kings any of the five cards may be the turn-up: 60
  // deals. With one of the 4 jacks the turn-up may be the jack or one of the
  // three fives of other suits (the fourth choice is the 29): 16 deals.
  EXPECT_EQ(tally.ByScore[28], 12 * 5 + 4 * 4);

  for (int score : {19, 25, 26, 27}) EXPECT_EQ(tally.ByScore[score], 0) << score;

  for (int score = 0; score <= 29; ++score)
    EXPECT_EQ(tally.ByScore[score], kDealsByScore[score]) << "deals scoring " << score;
}

}  // namespace
}  // namespace pegwarren

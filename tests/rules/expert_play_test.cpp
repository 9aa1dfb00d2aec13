#include <gtest/gtest.h>

#include "rules/card_names.h"
#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/seeded_random.h"

namespace pegwarren {
namespace {

using testing::Cards;

// A position at the expert's turn, with what it knows.
struct Position {
  const char* Hand;
  const char* Kept;
  const char* LaidAway;
  const char* TurnUp;
  const char* Pile;
  const char* OpponentPlayed;
  int OpponentLeastPips;
  bool OpponentStopped;
  bool ExpertDeals;
  int ExpertScore, OpponentScore;
  const char* Card;  // the card it plays, or with a leading '!' the card it must not play
  const char* Why;
  int Target = kGameHole;
  // Where the cards differ by a fraction of a point, which the hands drawn
  // for one seed can tip either way: the card of best value over ten
  // seeds, searched for the points pegged (the chance to win makes even
  // less of them).
  bool OnAverage = false;
};

// The slot of the card of greatest value summed over ten seeds.
int BestOnAverage(const ExpertPlayView& view) {
  ExpertPlaySettings inPoints;
  inPoints.ChanceToWin = false;
  std::array<double, 5> total{};
  ExpertCardValues values;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    values = ExpertPlayValues(view, seed, inPoints);
    for (int i = 1; i <= values.Count; ++i) total[i] += values.Points[i];
  }
  int best = 1;
  for (int i = 2; i <= values.Count; ++i)
    if (total[i] > total[best]) best = i;
  return values.Slots[best];
}

// The position as seen by the expert at `self`, the opponent at the other
// side.
ExpertPlayView ViewOf(const Position& p, Side self = kComputer) {
  ExpertPlayView view;
  view.Self = self;
  view.Hand = Cards<5>(p.Hand);
  view.Kept = Cards<5>(p.Kept);
  view.LaidAway = Cards<3>(p.LaidAway);
  view.TurnUp = Cards<2>(p.TurnUp)[1];
  view.OnPile = Cards<9>(p.Pile, &view.PileCount);
  view.OpponentPlayed = Cards<5>(p.OpponentPlayed);
  view.OpponentLeastPips = p.OpponentLeastPips;
  view.OpponentStopped = p.OpponentStopped;
  view.Dealer = p.ExpertDeals ? self : Opponent(self);
  view.Scores[self] = p.ExpertScore;
  view.Scores[Opponent(self)] = p.OpponentScore;
  view.Target = p.Target;
  return view;
}

class ExpertCard : public ::testing::TestWithParam<Position> {};

// The answer holds whatever hands the opponent is drawn (five seeds), and
// whichever side the expert plays for: the computer, or the person as the
// coach and the match runner have it.
TEST_P(ExpertCard, PlaysTheKnownBestCard) {
  const Position& p = GetParam();
  const bool avoid = p.Card[0] == '!';
  const std::string card = avoid ? p.Card + 1 : p.Card;
  for (Side self : kBothSides) {
    const ExpertPlayView view = ViewOf(p, self);
    if (p.OnAverage) {
      EXPECT_EQ(view.Hand[BestOnAverage(view)].Name(), card) << p.Why << ", side " << self;
      continue;
    }
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      const int slot = ExpertPlay(view, seed);
      ASSERT_GE(slot, 1);
      ASSERT_LE(slot, 4);
      if (avoid) {
        EXPECT_NE(view.Hand[slot].Name(), card) << p.Why << ", seed " << seed << ", side " << self;
      } else {
        EXPECT_EQ(view.Hand[slot].Name(), card) << p.Why << ", seed " << seed << ", side " << self;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ExpertCard,
    ::testing::Values(
        // Count 21: the ten makes 31 for 2; the nine would leave 30 for an
        // ace, the four 25 for a six.
        Position{"4C 9S TD", "3H 4C 9S TD", "7D AD", "2C", "KS 3H 8C", "KS 8C", 1, false, false, 50,
                 50, "TD", "31 for 2"},
        // The opponent said go at 22 with cards in hand, so it holds only
        // tens: a five led would give it fifteen, the four gives it nothing.
        Position{"4C 5D", "4C 5D 8H 9S", "7D AD", "3C", "", "QH 4S", 10, false, false, 50, 50, "4C",
                 "no fifteen for the reply"},
        // Pairing the led five scores 2 but invites a third five, a pair
        // royal with fifteen, 8 for the opponent.
        Position{"5H 6C 7C 9D", "5H 6C 7C 9D", "7D AD", "TC", "5S", "5S", 1, false, true, 50, 50,
                 "!5H", "no pair that invites a pair royal"},
        // The same with 119 points: the pair pegs out at 121 at once, where
        // the safer card is worth more only in points.
        Position{"5H 6C 7C 9D", "5H 6C 7C 9D", "7D AD", "TC", "5S", "5S", 1, false, true, 119, 100,
                 "5H", "pegging out first"},
        // The opponent said go at 24 holding cards, so all of them have 8
        // pips or more: it keeps back the six, which makes fifteen on a
        // nine led next, rather than the four.
        Position{"-- -- 4D 6H", "AC 4C 4D 6H", "7C QC", "AH", "9H 4C QD AC", "9H QD", 8, true, true,
                 50, 50, "4D", "what a go tells", kGameHole, true},
        // Without that go the same cards are played the other way round.
        Position{"-- -- 4D 6H", "AC 4C 4D 6H", "7C QC", "AH", "9H 4C QD AC", "9H QD", 1, true, true,
                 50, 50, "6H", "nothing known of the opponent's cards", kGameHole, true}));

// Near the end of a game, with the opponent holding one card of the many
// it may hold. The series so far: 2H (opponent), AC, 3D, 8C, 6S (opponent),
// count 20. The expert holds 6H and 9D; the turn-up 9C gives it a hand of
// more than 2 and the opponent one of 2 or more (6S 9C) at the count.
//
// 6H pairs for 2, count 26. The opponent then scores with any card of 5 pips
// or fewer (31, or the go with the 9D stuck); with a higher one it says go,
// the expert takes the go and, the opponent leading its card, the last card
// with the 9D: 4 points in all, 6 when the card is a 6 or a 9.
// 9D scores nothing, count 29. The opponent then scores only with an ace or
// a two; otherwise the expert takes the go and the last card with the 6H:
// 2 points, 4 when the card is a 6 or a 9, and the game goes to the count.
//
// So the opponent scores in the play after 9D only on some of the cards on
// which it scores after 6H; and the 6H pegs out in the play on all the cards
// on which the 9D does.
INSTANTIATE_TEST_SUITE_P(
    NearTheEnd, ExpertCard,
    ::testing::Values(
        // The pair reaches exactly 121 and wins there, though the opponent
        // could still peg out after it; the 9D loses on an ace or a two.
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, false, 119, 120, "6H", "exactly 121 in the play wins"},
        // The opponent counts first and needs 1: the expert must peg out in
        // the play (4 points), which the 6H does on more of its cards.
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, true, 117, 120, "6H", "the opponent counts first"},
        // The expert counts first and wins there unless the opponent pegs
        // out in the play: the 9D gives it fewer cards to do that with.
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, false, 117, 120, "9D", "the expert counts first"},
        // One point short: after the 6H the opponent's go takes it to
        // exactly 121, which wins though the expert would take the last
        // card and reach 121 itself; the 9D wins on every card of 3 pips up.
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, false, 118, 120, "9D", "exactly 121 for the opponent"},
        // The same with a game to 61: the target is the view's, not 121.
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, false, 59, 60, "6H", "exactly 61 in the play wins", 61},
        Position{"-- -- 6H 9D", "AC 8C 6H 9D", "KC QH", "9C", "2H AC 3D 8C 6S", "2H 3D 6S", 1,
                 false, false, 57, 60, "9D", "the expert counts first, to 61", 61}));

TEST(ExpertPlay, SameInputsSameCard) {
  const ExpertPlayView view = ViewOf(
      {"5H 6C 7C 9D", "5H 6C 7C 9D", "7D AD", "TC", "5S", "5S", 1, false, true, 50, 50, "", ""});
  for (std::uint64_t seed = 1; seed <= 20; ++seed)
    EXPECT_EQ(ExpertPlay(view, seed), ExpertPlay(view, seed));
}

// Random positions of a play: the card chosen is always one that is held
// and keeps the count at 31 or below.
TEST(ExpertPlay, AlwaysPlaysAPlayableCard) {
  SeededRandom random(4);
  for (int trial = 0; trial < 300; ++trial) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    for (int i = 0; i < 11; ++i) std::swap(deck[i], deck[i + random.Below(52 - i)]);
    ExpertPlayView view;
    for (int slot = 1; slot <= 4; ++slot) view.Kept[slot] = CardOfNumber(deck[slot - 1]);
    view.LaidAway = {BlankCard, CardOfNumber(deck[4]), CardOfNumber(deck[5])};
    view.TurnUp = CardOfNumber(deck[6]);
    view.Hand = view.Kept;
    // The opponent has led a card; some of the expert's cards are gone.
    view.OnPile[1] = CardOfNumber(deck[7]);
    view.PileCount = 1;
    view.OpponentPlayed[1] = view.OnPile[1];
    const int gone = random.Below(3);
    for (int slot = 1; slot <= gone; ++slot) view.Hand[slot] = BlankCard;
    const int slot = ExpertPlay(view, static_cast<std::uint64_t>(trial));
    ASSERT_TRUE(slot >= 1 && slot <= 4) << trial;
    EXPECT_TRUE(Playable(view.Hand[slot], view.OnPile[1].Pips)) << trial;
  }
}

}  // namespace
}  // namespace pegwarren

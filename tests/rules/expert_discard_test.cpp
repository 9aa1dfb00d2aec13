#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/hand_count.h"
#include "rules/seeded_random.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::MakeRow;

// The value of one split worked out the long way: every card of the deck
// not in the six tried as the turn-up.
SplitValue BruteForceSplit(const CardRow& hand, int i, int j, bool ownCrib) {
  int total = 0, turnUps = 0, jacks = 0;
  for (int number = 1; number <= 52; ++number) {
    const Card turnUp = CardOfNumber(number);
    bool inHand = false;
    for (int slot = 1; slot <= 6; ++slot) inHand = inHand || hand[slot] == turnUp;
    if (inHand) continue;
    ++turnUps;
    if (turnUp.Rank == 'J') ++jacks;
    CardRow cards{};
    int n = 0;
    for (int slot = 1; slot <= 6; ++slot)
      if (slot != i && slot != j) cards[++n] = hand[slot];
    cards[5] = turnUp;
    const HandCount count = CountCards(cards, 4, true, false);
    total += count.Total() + count.HisKnob;
  }
  SplitValue split;
  split.First = i;
  split.Second = j;
  split.Kept = static_cast<double>(total) / turnUps;
  split.Heels = ownCrib ? 2.0 * jacks / turnUps : 0.0;
  split.Crib = ExpectedCrib(hand[i], hand[j], ownCrib);
  split.Value = ownCrib ? split.Kept + split.Heels + split.Crib : split.Kept - split.Crib;
  return split;
}

struct DiscardCase {
  const char* Hand;
  bool OwnCrib;
  std::pair<int, int> Expected;
};

class ExpertDiscardTest : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(ExpertDiscardTest, EverySplitIsTheAverageOverTheTurnUpsWithTheCrib) {
  const DiscardCase& c = GetParam();
  const CardRow hand = MakeRow(c.Hand);
  const auto splits = ExpertSplitValues(hand, c.OwnCrib);
  int index = 0;
  const SplitValue* best = nullptr;
  for (int i = 1; i <= 5; ++i) {
    for (int j = i + 1; j <= 6; ++j) {
      const SplitValue expected = BruteForceSplit(hand, i, j, c.OwnCrib);
      const SplitValue& split = splits[index++];
      EXPECT_EQ(split.First, i);
      EXPECT_EQ(split.Second, j);
      EXPECT_NEAR(split.Kept, expected.Kept, 1e-9) << c.Hand << " away " << i << "," << j;
      EXPECT_NEAR(split.Heels, expected.Heels, 1e-9);
      EXPECT_NEAR(split.Crib, expected.Crib, 1e-9);
      EXPECT_NEAR(split.Value, expected.Value, 1e-9);
      if (best == nullptr || expected.Value > best->Value + 1e-12) best = &split;
    }
  }
  EXPECT_EQ(ExpertDiscard(hand, c.OwnCrib), c.Expected) << c.Hand;
  EXPECT_EQ(ExpertDiscard(hand, c.OwnCrib), std::make_pair(best->First, best->Second));
}

INSTANTIATE_TEST_SUITE_P(Hands, ExpertDiscardTest,
                         ::testing::Values(
                             // Whose crib decides: the seven and eight (a fifteen) go into one's
                             // own crib; into the opponent's, the queen and king go and the run
                             // of seven, eight, nine with its fifteen stays.
                             DiscardCase{"7C 8C 9H JH QH KC", true, {1, 2}},
                             DiscardCase{"7C 8C 9H JH QH KC", false, {5, 6}},
                             // Two fives: a five and a ten to one's own crib, two tens to the
                             // opponent's.
                             DiscardCase{"5S 5H TC JD QS KH", true, {1, 3}},
                             DiscardCase{"5S 5H TC JD QS KH", false, {3, 6}},
                             // Nothing scores without a turn-up, yet the splits differ by what
                             // the turn-ups bring.
                             DiscardCase{"2S 4H 6C 8D QS KH", true, {3, 4}},
                             DiscardCase{"2S 4H 6C 8D QS KH", false, {5, 6}},
                             // A jack kept: his knob counts for the turn-ups of its suit; a jack
                             // in hand is one fewer for the dealer's heels.
                             DiscardCase{"AS 4C 5D 6H JS QS", true, {5, 6}},
                             DiscardCase{"AS 4C 5D 6H JS QS", false, {1, 6}}));

TEST(KeptCountOverTurnUps, TriesTheFortySixCardsNotInHand) {
  // Four aces score their six pairs, 12, with any turn-up: none makes a
  // fifteen, a run or a further pair (no ace is left), so the total is 12
  // for each of the 46 cards that are not among the six.
  const CardRow hand = MakeRow("AS AH AD AC 2C 3C");
  Unplayed kept{};
  for (int slot = 1; slot <= 4; ++slot) kept[slot] = hand[slot];
  EXPECT_EQ(KeptCountOverTurnUps(kept, hand), 12 * 46);
}

// Random sixes, most of them drawn from two suits so that flushes and jacks
// of the turn-up's suit come often: the total is every turn-up counted.
TEST(KeptCountOverTurnUps, IsEveryTurnUpCountedOneByOne) {
  SeededRandom random(11);
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<int> deck;
    for (int number = 1; number <= 52; ++number)
      if (trial % 4 == 0 || number <= 26) deck.push_back(number);
    CardRow hand{};
    for (int slot = 1; slot <= 6; ++slot) {
      const int pick = slot - 1 + random.Below(static_cast<int>(deck.size()) - slot + 1);
      std::swap(deck[slot - 1], deck[pick]);
      hand[slot] = CardOfNumber(deck[slot - 1]);
    }
    Unplayed kept{};
    for (int slot = 1; slot <= 4; ++slot) kept[slot] = hand[slot];
    int total = 0;
    for (int number = 1; number <= 52; ++number) {
      const Card turnUp = CardOfNumber(number);
      if (std::find(hand.begin() + 1, hand.begin() + 7, turnUp) != hand.begin() + 7) continue;
      const HandCount count = CountFour(kept, turnUp, /*isCrib=*/false);
      total += count.Total() + count.HisKnob;
    }
    ASSERT_EQ(KeptCountOverTurnUps(kept, hand), total) << trial;
  }
}

}  // namespace
}  // namespace pegwarren

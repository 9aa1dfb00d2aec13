// The expert's discard: every split of the six cards valued by what the
// kept four score on average over the turn-ups still possible, with the
// crib's expected score added or taken off.
#include <array>

#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/hand_count.h"

namespace pegwarren {

namespace {

constexpr int kTurnUps = 46;  // 52 cards less the six in hand
constexpr int kRanks = 13;
constexpr double kHeelsPoints = 2.0;

int SuitOf(const Card& card) {
  return (CardNumber(card) - 1) / kRanks + 1;
}

// The turn-ups still possible beside six cards, by rank and by suit.
struct TurnUpsLeft {
  std::array<int, kRanks + 1> OfRank{};
  std::array<int, 5> OfSuit{};
  int Count = 0;
};

TurnUpsLeft TurnUpsBeside(const CardRow& hand) {
  TurnUpsLeft left;
  left.OfRank.fill(4);
  left.OfRank[0] = 0;
  left.OfSuit.fill(kRanks);
  left.OfSuit[0] = 0;
  left.Count = kDeckSize;
  CardSet counted;  // a card given twice is one card
  for (int slot = 1; slot <= kDealtCards; ++slot) {
    const int number = CardNumber(hand[slot]);
    if (number == 0 || counted.Has(number)) continue;
    counted.AddNumber(number);
    --left.OfRank[(number - 1) % kRanks + 1];
    --left.OfSuit[(number - 1) / kRanks + 1];
    --left.Count;
  }
  return left;
}

// The count of a four with a turn-up is its fifteens, pairs and runs, which
// depend on the turn-up's rank alone, and its flush and his knob, which
// depend on the turn-up's suit alone: one count for each rank and a sum
// over the suits make the total of all the counts.
int KeptTotal(const Unplayed& kept, const TurnUpsLeft& left) {
  static const std::array<Card, kRanks + 1> kOneOfRank = [] {
    std::array<Card, kRanks + 1> cards{};
    for (int rank = 1; rank <= kRanks; ++rank) cards[rank] = MakeCard(1, rank);
    return cards;
  }();
  int total = 0;
  for (int rank = 1; rank <= kRanks; ++rank) {
    if (left.OfRank[rank] == 0) continue;
    const HandCount count = CountFour(kept, kOneOfRank[rank], /*isCrib=*/false);
    total += left.OfRank[rank] * (count.Fifteens + count.Pairs + count.Runs);
  }
  const int suit = SuitOf(kept[1]);
  bool flush = true;
  for (int slot = 2; slot <= 4; ++slot) flush = flush && SuitOf(kept[slot]) == suit;
  // Four of a suit make 4 with any turn-up, 5 with one of their suit.
  if (flush) total += 4 * left.Count + left.OfSuit[suit];
  for (int slot = 1; slot <= 4; ++slot)
    if (kept[slot].Rank == 'J') total += left.OfSuit[SuitOf(kept[slot])];
  return total;
}

}  // namespace

int KeptCountOverTurnUps(const Unplayed& kept, const CardRow& hand) {
  return KeptTotal(kept, TurnUpsBeside(hand));
}

std::array<SplitValue, 15> ExpertSplitValues(const CardRow& hand, bool ownCrib) {
  int jacksInHand = 0;
  for (int slot = 1; slot <= kDealtCards; ++slot) jacksInHand += hand[slot].Rank == 'J' ? 1 : 0;
  const double heels = ownCrib ? kHeelsPoints * (4 - jacksInHand) / kTurnUps : 0.0;

  const TurnUpsLeft left = TurnUpsBeside(hand);
  std::array<SplitValue, 15> splits{};
  int index = 0;
  for (int i = 1; i <= 5; ++i) {
    for (int j = i + 1; j <= kDealtCards; ++j) {
      Unplayed kept{};
      int n = 0;
      for (int slot = 1; slot <= kDealtCards; ++slot)
        if (slot != i && slot != j) kept[++n] = hand[slot];
      SplitValue& split = splits[index++];
      split.First = i;
      split.Second = j;
      split.Kept = static_cast<double>(KeptTotal(kept, left)) / kTurnUps;
      split.Heels = heels;
      split.Crib = ExpectedCrib(hand[i], hand[j], ownCrib);
      split.Value = ownCrib ? split.Kept + split.Heels + split.Crib : split.Kept - split.Crib;
    }
  }
  return splits;
}

std::pair<int, int> ExpertDiscard(const CardRow& hand, bool ownCrib) {
  const std::array<SplitValue, 15> splits = ExpertSplitValues(hand, ownCrib);
  const SplitValue* best = &splits[0];
  for (const SplitValue& split : splits)
    if (split.Value > best->Value) best = &split;
  return {best->First, best->Second};
}

}  // namespace pegwarren

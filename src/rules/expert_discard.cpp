// The expert's discard: every split of the six cards valued by what the
// kept four score on average over the turn-ups still possible, with the
// crib's expected score added or taken off.
#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/hand_count.h"

namespace pegwarren {

namespace {

constexpr int kTurnUps = 46;  // 52 cards less the six in hand
constexpr double kHeelsPoints = 2.0;

CardSet SetOf(const CardRow& hand) {
  CardSet set;
  for (int slot = 1; slot <= kDealtCards; ++slot) set.Add(hand[slot]);
  return set;
}

}  // namespace

int KeptCountOverTurnUps(const Unplayed& kept, const CardRow& hand) {
  const CardSet inHand = SetOf(hand);
  int total = 0;
  for (int number = 1; number <= kDeckSize; ++number) {
    if (inHand.Has(number)) continue;
    const HandCount count = CountFour(kept, CardOfNumber(number), /*isCrib=*/false);
    total += count.Total() + count.HisKnob;
  }
  return total;
}

std::array<SplitValue, 15> ExpertSplitValues(const CardRow& hand, bool ownCrib) {
  int jacksInHand = 0;
  for (int slot = 1; slot <= kDealtCards; ++slot) jacksInHand += hand[slot].Rank == 'J' ? 1 : 0;
  const double heels = ownCrib ? kHeelsPoints * (4 - jacksInHand) / kTurnUps : 0.0;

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
      split.Kept = static_cast<double>(KeptCountOverTurnUps(kept, hand)) / kTurnUps;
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

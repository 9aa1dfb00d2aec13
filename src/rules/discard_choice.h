// Which two of six cards go to the crib, by the classic merit: the kept
// four and the pair laid away, each without a turn-up.
#pragma once

#include <utility>

#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

// Slots (first < second) of the best two cards of a six-card row to lay
// away, a pure function: every split's kept four plus or minus the pair laid
// away (plus when the crib is the player's own); the first best split wins.
std::pair<int, int> BestDiscard(const CardRow& hand, bool ownCrib);

// The evaluation behind BestDiscard, with the counting handed in. Tries the 15 ways of laying two
// of six cards away, (1,2), (1,3) .. (5,6), and gives the slots of the best. The kept four and the
// pair laid away are each counted without a turn-up, as none is known while discarding; the pair
// counts for the player when the crib is the player's own and against the player otherwise. Only a
// strictly greater value replaces the split held, so among equals the first split wins, also when
// every value is 0.
//
// count(cards, n) counts cards[1..n] and gives the points; it may sort
// them, as a count does.
template <typename Count>
std::pair<int, int> EvaluateSplits(const CardRow& hand, bool ownCrib, Count count) {
  std::pair<int, int> best{1, 2};
  bool haveBest = false;
  int bestValue = 0;
  for (int i = 1; i < kDealtCards; ++i) {
    for (int j = i + 1; j <= kDealtCards; ++j) {
      CardRow kept{};
      int n = 0;
      for (int slot = 1; slot <= kDealtCards; ++slot)
        if (slot != i && slot != j) kept[++n] = hand[slot];
      const int keep = count(kept, kHandCards);

      CardRow away{};
      away[1] = hand[i];
      away[2] = hand[j];
      const int laidAway = count(away, kCribDiscards);

      const int value = ownCrib ? keep + laidAway : keep - laidAway;
      if (!haveBest || value > bestValue) {
        best = {i, j};
        bestValue = value;
        haveBest = true;
      }
    }
  }
  return best;
}

}  // namespace pegwarren

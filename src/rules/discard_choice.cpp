/*
 * Picks a discard by having EvaluateSplits count kept four and pair alike as plain hands, not
 * cribs.
 */
#include "rules/discard_choice.h"

#include "rules/hand_count.h"

namespace pegwarren {

std::pair<int, int> BestDiscard(const CardRow& hand, bool ownCrib) {
  return EvaluateSplits(hand, ownCrib, [](CardRow& cards, int n) {
    return CountCards(cards, n, /*withTurnUp=*/false, /*isCrib=*/false).Total();
  });
}

}  // namespace pegwarren

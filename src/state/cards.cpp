#include "state/cards.h"

#include <utility>

#include "state/game.h"

namespace pegwarren {

Card MakeCard(int suit, int rank) {
  return Card{RankLetters[rank], SuitLetters[suit], PipValues[rank],
              static_cast<std::int16_t>(rank)};
}

void SortCards(Card* slots, int n) {
  // Exchange sort: not stable, and the displays show exactly its order.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (slots[i].RankNumber > slots[j].RankNumber) std::swap(slots[i], slots[j]);
}

}  // namespace pegwarren

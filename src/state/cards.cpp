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
      if (slots[i].rankNumber > slots[j].rankNumber) std::swap(slots[i], slots[j]);
}

void SortRow(Game& g, int row, int n) {
  SortCards(g.CardRows[row].data(), n);
}

void CompactRow(Game& g, int row) {
  CardRow& cards = g.CardRows[row];
  int dst = 1;
  for (int i = 1; i <= kRowSlots; ++i) {
    if (!cards[i].IsBlank()) cards[dst++] = cards[i];
  }
  cards[5] = BlankCard;
  cards[6] = BlankCard;
}

}  // namespace pegwarren

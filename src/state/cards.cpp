#include "state/cards.h"

#include <utility>

#include "state/game.h"

namespace pegwarren {

void FreshDeck(Game& g) {
  for (int i = 1; i <= kDeckSize; ++i) g.TheDeck.numbers[i] = static_cast<std::int16_t>(i);
  g.TheDeck.count = 53;
}

void TakeFromDeck(Game& g) {
  Deck& deck = g.TheDeck;
  if (deck.count <= 1) FreshDeck(g);  // never happens within a deal or a cut; see CutForDealer
  deck.count = static_cast<std::int16_t>(deck.count - 1);
  const int k = g.console.Random(deck.count) + 1;
  const int c = deck.numbers[k];
  deck.numbers[k] = deck.numbers[deck.count];  // the last live entry fills the hole
  g.LastSuit = (c - 1) / 13 + 1;
  g.LastRank = (c - 1) % 13 + 1;
}

Card MakeCard(int suit, int rank) {
  return Card{RankLetters[rank], SuitLetters[suit], PipValues[rank],
              static_cast<std::int16_t>(rank)};
}

void DealHands(Game& g) {
  FreshDeck(g);
  for (int row : {PlayerHand, ComputerHand}) {
    for (int slot = 1; slot <= kDealtCards; ++slot) {
      TakeFromDeck(g);
      g.CardRows[row][slot] = MakeCard(g.LastSuit, g.LastRank);
    }
  }
  TakeFromDeck(g);
  g.TurnUp = MakeCard(g.LastSuit, g.LastRank);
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

/*
 * Builds cards from the suit and rank tables, finds the card a typed name stands for in the same
 * tables, and sorts a row in place by rank.
 */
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

std::optional<Card> CardFromName(std::string_view name) {
  if (name.size() != 2) return std::nullopt;
  int rank = 0, suit = 0;
  // Starting at 1 skips the '*' at index 0, so "**" names no card and 0 can mean not found.
  for (int r = 1; r < static_cast<int>(RankLetters.size()); ++r)
    if (RankLetters[r] == name[0]) rank = r;
  for (int s = 1; s < static_cast<int>(SuitLetters.size()); ++s)
    if (SuitLetters[s] == name[1]) suit = s;
  if (rank == 0 || suit == 0) return std::nullopt;
  return MakeCard(suit, rank);
}

}  // namespace pegwarren

// Counting a hand or crib as a pure function of its cards.
#pragma once

#include <array>

#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

struct HandCount {
  int Fifteens = 0, Pairs = 0, Runs = 0, Flush = 0, HisKnob = 0;
  int Total() const { return Fifteens + Pairs + Runs + Flush; }  // his knob not included
  bool operator==(const HandCount&) const = default;
};

// Counts cards[1..cardCount] of a row and nothing else: no game state is
// read or written. With a turn-up the row's slot 5 holds it (cardCount is
// then 4) and his knob is judged against it. Sorts the counted slots by
// rank as a side effect, as the count of a hand leaves them.
HandCount CountCards(CardRow& cards, int cardCount, bool withTurnUp, bool isCrib);

// The count of four cards and a turn-up, exactly as CountCards makes it,
// without touching the cards: for the counts made by the million, whose
// callers have no use for a sorted row. The four are slots 1..4.
HandCount CountFour(const Card* slotOne, const Card& turnUp, bool isCrib);
inline HandCount CountFour(const std::array<Card, 5>& four, const Card& turnUp, bool isCrib) {
  return CountFour(&four[1], turnUp, isCrib);
}
inline HandCount CountFour(const CardRow& four, const Card& turnUp, bool isCrib) {
  return CountFour(&four[1], turnUp, isCrib);
}

}  // namespace pegwarren

// Cards by number and sets of cards as bit masks, for the expert's
// reckoning of which cards are still unseen.
#pragma once

#include <cstdint>

#include "state/cards.h"

namespace pegwarren {

// Card number 1..52 (suit (n - 1) / 13 + 1, rank (n - 1) % 13 + 1); 0 for
// an empty slot.
inline int CardNumber(const Card& card) {
  if (card.RankNumber == 0) return 0;
  int suit = 1;
  while (suit < 4 && SuitLetters[suit] != card.Suit) ++suit;
  return (suit - 1) * 13 + card.RankNumber;
}

inline Card CardOfNumber(int number) {
  return MakeCard((number - 1) / 13 + 1, (number - 1) % 13 + 1);
}

// A set of cards: bit n for card number n.
class CardSet {
 public:
  void Add(const Card& card) { bits_ |= Bit(CardNumber(card)); }
  void AddNumber(int number) { bits_ |= Bit(number); }
  bool Has(int number) const { return (bits_ & Bit(number)) != 0; }
  std::uint64_t Bits() const { return bits_; }

 private:
  // An empty slot (number 0) falls on bit 0, which no card uses.
  static std::uint64_t Bit(int number) { return std::uint64_t{1} << number; }
  std::uint64_t bits_ = 0;
};

}  // namespace pegwarren

// An independent recount of a cribbage hand, written plainly for the tests:
// it looks at every subset of the five cards instead of following the
// game's own counting routine.
#pragma once

#include <array>

#include "state/cards.h"

namespace pegwarren::testing {

struct Recount {
  int Fifteens = 0, Pairs = 0, Runs = 0, Flush = 0, Nobs = 0;
  int Total() const { return Fifteens + Pairs + Runs + Flush + Nobs; }
};

inline Recount RecountHand(const std::array<Card, 4>& hand, const Card& starter, bool isCrib) {
  std::array<Card, 5> all{hand[0], hand[1], hand[2], hand[3], starter};
  Recount r;
  for (int mask = 1; mask < 32; ++mask) {
    int sum = 0;
    for (int i = 0; i < 5; ++i)
      if (mask & (1 << i)) sum += all[i].Pips;
    if (sum == 15) r.Fifteens += 2;
  }
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (all[i].RankNumber == all[j].RankNumber) r.Pairs += 2;
  // The longest run wins; every set of cards making a run of that length counts.
  for (int length = 5; length >= 3 && r.Runs == 0; --length) {
    for (int mask = 1; mask < 32; ++mask) {
      if (__builtin_popcount(static_cast<unsigned>(mask)) != length) continue;
      bool seen[15] = {};
      int low = 14, high = 0, distinct = 0;
      for (int i = 0; i < 5; ++i) {
        if (!(mask & (1 << i))) continue;
        const int rank = all[i].RankNumber;
        if (!seen[rank]) ++distinct;
        seen[rank] = true;
        low = rank < low ? rank : low;
        high = rank > high ? rank : high;
      }
      if (distinct == length && high - low == length - 1) r.Runs += length;
    }
  }
  const bool handSuited =
      hand[0].Suit == hand[1].Suit && hand[1].Suit == hand[2].Suit && hand[2].Suit == hand[3].Suit;
  if (handSuited && starter.Suit == hand[0].Suit) {
    r.Flush = 5;
  } else if (handSuited && !isCrib) {
    r.Flush = 4;
  }
  for (const Card& c : hand)
    if (c.Rank == 'J' && c.Suit == starter.Suit) r.Nobs = 1;
  return r;
}

}  // namespace pegwarren::testing

// An independent recount of a cribbage hand, written plainly for the tests:
// it looks at every subset of the five cards instead of following the
// game's own counting routine.
#pragma once

#include <array>

#include "state/cards.h"

namespace pegwarren::testing {

struct Recount {
  int fifteens = 0, pairs = 0, runs = 0, flush = 0, nobs = 0;
  int Total() const { return fifteens + pairs + runs + flush + nobs; }
};

inline Recount RecountHand(const std::array<Card, 4>& hand, const Card& starter, bool isCrib) {
  std::array<Card, 5> all{hand[0], hand[1], hand[2], hand[3], starter};
  Recount r;
  for (int mask = 1; mask < 32; ++mask) {
    int sum = 0;
    for (int i = 0; i < 5; ++i)
      if (mask & (1 << i)) sum += all[i].pips;
    if (sum == 15) r.fifteens += 2;
  }
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (all[i].rankNumber == all[j].rankNumber) r.pairs += 2;
  // The longest run wins; every set of cards making a run of that length counts.
  for (int length = 5; length >= 3 && r.runs == 0; --length) {
    for (int mask = 1; mask < 32; ++mask) {
      if (__builtin_popcount(static_cast<unsigned>(mask)) != length) continue;
      bool seen[15] = {};
      int low = 14, high = 0, distinct = 0;
      for (int i = 0; i < 5; ++i) {
        if (!(mask & (1 << i))) continue;
        const int rank = all[i].rankNumber;
        if (!seen[rank]) ++distinct;
        seen[rank] = true;
        low = rank < low ? rank : low;
        high = rank > high ? rank : high;
      }
      if (distinct == length && high - low == length - 1) r.runs += length;
    }
  }
  const bool handSuited =
      hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit && hand[2].suit == hand[3].suit;
  if (handSuited && starter.suit == hand[0].suit) {
    r.flush = 5;
  } else if (handSuited && !isCrib) {
    r.flush = 4;
  }
  for (const Card& c : hand)
    if (c.rank == 'J' && c.suit == starter.suit) r.nobs = 1;
  return r;
}

}  // namespace pegwarren::testing

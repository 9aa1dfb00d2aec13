// Every four-card hand with each of its 48 turn-ups: 12,994,800 deals.
#pragma once

#include <array>

#include "state/cards.h"

namespace pegwarren::testing {

// Card number n (1..52) of a fresh deck.
inline Card CardNumbered(int n) {
  return MakeCard((n - 1) / 13 + 1, (n - 1) % 13 + 1);
}

// Calls visit(row) with slots 1-4 holding the hand and slot 5 the turn-up.
// The row is refilled for every deal, since a count sorts it.
template <typename Visit>
void ForEveryDeal(Visit&& visit) {
  std::array<Card, 53> deck{};
  for (int n = 1; n <= 52; ++n) deck[n] = CardNumbered(n);
  CardRow row{};
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 50; ++b)
      for (int c = b + 1; c <= 51; ++c)
        for (int d = c + 1; d <= 52; ++d)
          for (int t = 1; t <= 52; ++t) {
            if (t == a || t == b || t == c || t == d) continue;
            row[1] = deck[a], row[2] = deck[b], row[3] = deck[c], row[4] = deck[d];
            row[5] = deck[t];
            visit(row);
          }
}

}  // namespace pegwarren::testing

// A random source that makes the deck give the named cards in order.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "support/harness.h"

namespace pegwarren::testing {

// After the named cards are drawn, the draws fall back to the first live card.
inline void StackTheDeck(Harness& h, const std::vector<std::string>& names) {
  auto wanted = std::make_shared<std::deque<int>>();
  for (const auto& name : names) {
    const Card c = Harness::C(name);
    const int suit = static_cast<int>(std::string("SCDH").find(c.Suit)) + 1;
    wanted->push_back((suit - 1) * 13 + c.RankNumber);
  }
  Game* game = &h.State;
  h.Console.SetRandom([game, wanted](int n) {
    if (wanted->empty()) return 0;
    const int number = wanted->front();
    wanted->pop_front();
    for (int k = 1; k <= n; ++k)
      if (Engine(*game).State().Pack.Numbers[k] == number) return k - 1;
    return 0;  // already drawn: take the first live card
  });
}

}  // namespace pegwarren::testing

#include "game/count.h"

#include <initializer_list>

namespace pegwarren {

namespace {

bool Consecutive(const CardRow& c, std::initializer_list<int> slots) {
  const int* s = slots.begin();
  for (std::size_t i = 1; i < slots.size(); ++i)
    if (c[s[i]].rankNumber - c[s[i - 1]].rankNumber != 1) return false;
  return true;
}

}  // namespace

HandCount CountCards(CardRow& c, int cardCount, bool withTurnUp, bool isCrib) {
  HandCount count;
  int n = cardCount;
  if (withTurnUp) {
    // His knob: a jack in the hand's own cards of the turn-up's suit.
    for (int slot = 1; slot <= 4; ++slot)
      if (c[slot].rank == 'J' && c[slot].suit == c[5].suit) count.hisKnob = 1;
    n = cardCount + 1;
  }
  // Flushes are judged before the sort, while slot 5 is still the turn-up:
  // five of a suit for a hand or a crib, four for a hand alone.
  auto sameSuitAsFirst = [&](int upTo) {
    for (int slot = 2; slot <= upTo; ++slot)
      if (c[slot].suit != c[1].suit) return false;
    return true;
  };
  if (n == 5 && sameSuitAsFirst(5)) count.flush = 5;
  if (count.flush != 5 && !isCrib && n > 3) count.flush = sameSuitAsFirst(4) ? 4 : 0;

  SortCards(c.data(), n);  // every combination below is then in rank order
  auto pips = [&](std::initializer_list<int> slots) {
    int sum = 0;
    for (int s : slots) sum += c[s].pips;
    return sum;
  };

  if (n == 5) {
    if (Consecutive(c, {1, 2, 3, 4, 5})) count.runs = 5;
    if (pips({1, 2, 3, 4, 5}) == 15) count.fifteens = 2;
  }
  if (n > 3) {
    int runsOfFour = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        for (int k = j + 1; k <= n; ++k)
          for (int l = k + 1; l <= n; ++l) {
            if (count.runs == 0 && Consecutive(c, {i, j, k, l})) runsOfFour += 4;
            if (pips({i, j, k, l}) == 15) count.fifteens += 2;
          }
    if (count.runs == 0) count.runs = runsOfFour;
  }
  if (n > 2) {
    int runsOfThree = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        for (int k = j + 1; k <= n; ++k) {
          if (count.runs == 0 && Consecutive(c, {i, j, k})) runsOfThree += 3;
          if (pips({i, j, k}) == 15) count.fifteens += 2;
        }
    if (count.runs == 0) count.runs = runsOfThree;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      if (c[i].pips + c[j].pips == 15) count.fifteens += 2;
      if (c[i].rankNumber == c[j].rankNumber) count.pairs += 2;
    }
  return count;
}

void ScoreHand(Game& g, int cardCount, bool withTurnUp, bool isCrib) {
  CardRow& cards = g.CardRows[CountHand];
  if (withTurnUp) cards[5] = g.TurnUp;
  const HandCount count = CountCards(cards, cardCount, withTurnUp, isCrib);
  g.Fifteens = count.fifteens;
  g.Pairs = count.pairs;
  g.Runs = count.runs;
  g.Flush = count.flush;
  if (count.hisKnob != 0) g.HisKnob = 1;  // cleared only by ClearScoreTable
  g.CountTotal = count.Total();
}

}  // namespace pegwarren

#include "table/play_scoring.h"

namespace pegwarren {

void CheckFifteen(Game& g, int n) {
  g.Fifteens = FifteenPoints(g.PlayPile, n);
}
void CheckPairs(Game& g, int n) {
  g.Pairs = PairPoints(g.PlayPile, n);
}
void CheckRun(Game& g, int n) {
  g.Runs = RunPoints(g.PlayPile, n);
}

int PipCount(const Game& g) {
  int sum = 0;
  for (int slot = 1; slot <= kPileSlots; ++slot) sum += g.PlayPile[slot].pips;
  return sum;
}

}  // namespace pegwarren

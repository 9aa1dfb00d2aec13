/*
 * Sums all eight slots, so empty ones must carry no pips.
 */
#include "table/play_scoring.h"

namespace pegwarren {

int PipCount(const Game& g) {
  int sum = 0;
  for (int slot = 1; slot <= kPileSlots; ++slot) sum += g.PlayPile[slot].pips;
  return sum;
}

}  // namespace pegwarren

// Stand-in until the real play lands: the play is skipped.
#include "game/play.h"

namespace pegwarren {

void PlayPhase(Game&) {}
void ComputerPlays(Game&) {}
void MoveToPile(Game&, int) {}
void EndSeries(Game&) {}
bool PlayerHoldsNone(const Game& g) {
  for (int s = 1; s <= 4; ++s)
    if (g.PlayerUnplayed[s].pips != 0) return false;
  return true;
}
bool ComputerHoldsNone(const Game& g) {
  for (int s = 1; s <= 4; ++s)
    if (g.ComputerUnplayed[s].pips != 0) return false;
  return true;
}
void ShowComputerUnplayed(Game&) {}
void ShowPlayerUnplayed(Game&) {}
void ShowPlayPile(Game&) {}

}  // namespace pegwarren

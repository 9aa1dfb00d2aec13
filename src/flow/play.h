// The play: the two sides lay cards in turn on the pile up to 31, with go,
// fresh series, and the last card.
#pragma once

#include "state/game.h"

namespace pegwarren {

void PlayPhase(Game& g);
// Plays ComputerUnplayed(g)[slot].
void ComputerPlays(Game& g, int slot);
// Scores and closes the current series, and prepares the next one.
void EndSeries(Game& g);
bool PlayerHoldsNone(const Game& g);
bool ComputerHoldsNone(const Game& g);

}  // namespace pegwarren

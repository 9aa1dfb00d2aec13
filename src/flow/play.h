// The play: the two sides lay cards in turn on the pile up to 31, with go,
// fresh series, and the last card.
#pragma once

#include "state/game.h"

namespace pegwarren {

void PlayPhase(Game& g);
// Plays ComputerUnplayed[slot].
void ComputerPlays(Game& g, int slot);
// Moves the side's card at `slot` onto the pile.
void MoveToPile(Game& g, Side side, int slot);
// Scores and closes the current series, and prepares the next one.
void EndSeries(Game& g);
bool PlayerHoldsNone(const Game& g);
bool ComputerHoldsNone(const Game& g);

}  // namespace pegwarren

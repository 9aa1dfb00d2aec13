// The play: the two sides lay cards in turn on the pile up to 31, with go,
// fresh series, and the last card.
#pragma once

#include "game/game.h"

namespace pegwarren {

void PlayPhase(Game& g);
// Plays ComputerUnplayed[g.Play.PlaySlot].
void ComputerPlays(Game& g);
// Moves the side's card at g.Play.PlaySlot onto the pile.
void MoveToPile(Game& g, int side);
// Scores and closes the current series, and prepares the next one.
void EndSeries(Game& g);
bool PlayerHoldsNone(const Game& g);
bool ComputerHoldsNone(const Game& g);
void ShowComputerUnplayed(Game& g);  // at the cursor (line 1 of the card table)
void ShowPlayerUnplayed(Game& g);    // at the cursor (line 11)
void ShowPlayPile(Game& g);          // line 7

}  // namespace pegwarren

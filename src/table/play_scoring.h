// What each card laid scores, into the game's score components, and the
// count of the series on the game's pile.
#pragma once

#include "rules/play_points.h"
#include "state/game.h"

namespace pegwarren {

// Each sets one component from g.PlayPile[1..n].
void CheckFifteen(Game& g, int n);
void CheckPairs(Game& g, int n);
void CheckRun(Game& g, int n);

// The count of the current series: the pip values of the pile's eight slots.
int PipCount(const Game& g);

}  // namespace pegwarren

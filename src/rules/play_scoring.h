// What each card scores in the play, and the count of the series.
#pragma once

#include "state/game.h"

namespace pegwarren {

// Pure checks over pile[1..n], the cards of the series in the order played.
int FifteenPoints(const std::array<Card, 9>& pile, int n);
int PairPoints(const std::array<Card, 9>& pile, int n);
int RunPoints(const std::array<Card, 9>& pile, int n);

// Each sets one component from g.PlayPile[1..n].
void CheckFifteen(Game& g, int n);
void CheckPairs(Game& g, int n);
void CheckRun(Game& g, int n);

// The count of the current series: the pip values of the pile's eight slots.
int PipCount(const Game& g);

}  // namespace pegwarren

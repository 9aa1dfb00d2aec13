// What each card scores in the play, and the 31 or last card at the end of
// a series.
#pragma once

#include "game/game.h"

namespace pegwarren {

// Pure checks over pile[1..n], the cards of the series in the order played.
int FifteenPoints(const std::array<Card, 9>& pile, int n);
int PairPoints(const std::array<Card, 9>& pile, int n);
int RunPoints(const std::array<Card, 9>& pile, int n);

// Each sets one component from g.PlayPile[1..n].
void CheckFifteen(Game& g, int n);
void CheckPairs(Game& g, int n);
void CheckRun(Game& g, int n);

// Scores the card just laid on the pile, shows it and pegs it.
void ScorePlay(Game& g);
// "You score 6" / "I score 6" with the score cue.
void ShowPlayScore(Game& g, int side);
// 2 for 31 or 1 for the last card to g.Play.LastPlayer, with its message.
void ScoreSeriesEnd(Game& g);

}  // namespace pegwarren

// Points change hands here and only here: the score components are shown
// in the score table, their sum is pegged for the side that scored, and the
// play's announcements are made.
#pragma once

#include "state/game.h"

namespace pegwarren {

// PegPoints and the five score components to 0, and the table with zeros.
void ClearScoreTable(Game& g);

// Adds the points to the side's score (Scores), counts them
// in the game's points from their source, and moves its pegs: the back peg
// leap-frogs to the new score. Nothing at all happens for 0 points, not even
// a redraw of the score number.
void PegScore(Game& g, Side side, int points, PointSource source);

// Scores the card just laid on the pile for `side`: the components, their
// sum in PegPoints, the score table, the pile and the pegs.
void ScorePlay(Game& g, Side side);

// "You score 6" / "I score 6" with the score cue and its pause.
void ShowPlayScore(Game& g, Side side);

// 2 for 31 or 1 for the last card to g.Play.LastPlayer, with its message.
void ScoreSeriesEnd(Game& g);

}  // namespace pegwarren

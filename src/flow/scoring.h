// Points change hands here and only here: the score components are shown
// in the score table, their sum is pegged for the side that scored, and the
// play's announcements are made.
#pragma once

#include "rules/deal_engine.h"
#include "state/game.h"

namespace pegwarren {

// The deal engine scored the event: the side's pegs show it, the back peg
// leap-frogging to the side's new score. Nothing at all happens for 0
// points, not even a redraw of the score number.
void PegScore(Game& g, const ScoreEvent& scored);

// The card just laid on the pile and what it scored: the pile, the score
// table with its parts and the pegs.
void ScorePlay(Game& g, const ScoreEvent& laid);

// "You score 6" / "I score 6" with the score cue and its pause; brisk play
// names the parts under it.
void ShowPlayScore(Game& g, const ScoreEvent& laid);

// The 2 for 31 or 1 for the last card that ended the series, pegged, with
// its message.
void ScoreSeriesEnd(Game& g, const ScoreEvent& end);

}  // namespace pegwarren

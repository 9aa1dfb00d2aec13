// The boxed score table on the right: the breakdown of the points being
// scored, their total, and the pip count of the current series.
#pragma once

#include "state/game.h"

namespace pegwarren {

// Redraws the table from the five values; sets g.PegPoints to their sum.
void ShowScoreTable(Game& g, int fifteens, int pairs, int runs, int flush, int hisKnob);
// Under the total, what the person claimed for his own count (the table
// above shows the true count).
void ShowClaimInScoreTable(Game& g, int claimed);
// Sum of the pip values of the play pile's eight slots.
int PipCount(const Game& g);
// PegPoints and the five components to 0, and the table with zeros.
void ClearScoreTable(Game& g);

}  // namespace pegwarren

// The boxed score table on the right: the breakdown of the points being
// scored, their total, and the pip count of the current series.
#pragma once

#include "rules/deal_engine.h"
#include "state/game.h"

namespace pegwarren {

// Redraws the table with the parts of a count or of a card laid: the five
// lines and their total. The points are pegged elsewhere.
void ShowScoreTable(Game& g, const ScoreParts& parts);
// Under the total, what the side claimed for its own count (the table
// above shows the true count): "You said" for the person here.
void ShowClaimInScoreTable(Game& g, int claimed, Side claimant = kPerson);
// The table with zeros.
void ClearScoreTable(Game& g);

}  // namespace pegwarren

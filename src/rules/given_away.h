// What a decision gave away against the best choice, by the coach's own
// numbers: in expected points, and in the chance to win the game those
// points are worth at the scores where the decision was made. Both sides'
// decisions are valued alike, so a game's result can be split into the
// part the decisions earned and the part the cards brought (the luck).
#pragma once

#include "rules/expert.h"
#include "state/cards.h"

namespace pegwarren {

// The expected points given away by laying first and second away from
// six[1..6] (sorted by rank) against the best split; 0 when the two are
// not among the six.
double DiscardGiven(const CardRow& six, bool ownCrib, const Card& first, const Card& second);

// The expected points to the end of the play given away by playing the
// card at `slot` of view.hand against the best card; 0 for a card that
// cannot be played.
double PlayGiven(const ExpertPlayView& view, int slot);

// The chance to win that `points` of expectation are worth to a side at
// ownScore against otherScore, the current deal being its own (ownDeals)
// or not: its chance with those points more, less its chance as it
// stands. The table of chances is read as if the deal were beginning at
// these scores; that keeps the reckoning to the scores the side sees when
// it decides, and a point counts for more where the table says it does
// (near the end, where one point may be the game). Never below nothing.
double ChanceGiven(int ownScore, int otherScore, bool ownDeals, double points);

}  // namespace pegwarren

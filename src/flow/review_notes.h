// The notes the coach's review of a deal is made of, taken as the deal is
// played: the scores and dealer as it begins, each card laid and what it
// scored, the end of each series, the counts with their parts, and the
// person's choices against the best. The review shows them from the
// count-up until the next deal is dealt.
#pragma once

#include "state/game.h"

namespace pegwarren {

// A new game: no deal to review.
void ForgetReview(Game& g);
// The deal begins (its dealer known, nothing dealt yet).
void StartReview(Game& g);
// A jack turned up: his heels for the dealer.
void ReviewHeels(Game& g);
// The side's card has gone onto the pile and g.PegPoints holds what it scored.
void ReviewLaid(Game& g, Side side);
// The series ended on the last card laid: g.PegPoints for 31 or the last card.
void ReviewSeriesEnd(Game& g);
// The side's hand (or crib) was counted into Fifteens .. HisKnob.
void ReviewCount(Game& g, Side side, bool isCrib);

}  // namespace pegwarren

// The person's own count of his hand or crib, at the count-up of a game
// played counting oneself (and perhaps muggins).
#pragma once

#include "rules/hand_count.h"
#include "state/game.h"

namespace pegwarren {

// The cards are on the table and the score table shows zeros: asks the
// person how many points they make, then shows the breakdown with the
// claim under the true total, pegs the claim for the person and, with
// muggins, takes what a low claim missed for the computer, naming it. The
// true count is recorded beside the claim. Nothing is pegged when F10 was
// pressed at the question.
void PegOwnCount(Game& g, const HandCount& parts);

}  // namespace pegwarren

// One deal: the hands dealt, the crib laid away, the turn-up, the play and
// the count-up.
#pragma once

#include "state/game.h"

namespace pegwarren {

void PlayDeal(Game& g);
// Shows the turn-up; a jack scores his heels for the dealer.
void TurnUpAndHeels(Game& g);

}  // namespace pegwarren

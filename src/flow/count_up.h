// The count-up after the play: the non-dealer's hand, the dealer's hand and
// the dealer's crib, each shown, counted and pegged.
#pragma once

#include "state/game.h"

namespace pegwarren {

void CountUp(Game& g);

}  // namespace pegwarren

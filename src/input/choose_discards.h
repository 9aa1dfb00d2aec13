// Which two cards go to the crib, for either side.
#pragma once

#include "state/game.h"

namespace pegwarren {

// The computer: lays the chosen cards into Crib slots 1 and 2 and shows
// them. The person: works out the advice and shows it only when g.HelpOn is
// set. Both leave DiscardFirst and DiscardSecond set.
void ChooseDiscards(Game& g, Side player);

}  // namespace pegwarren

// Which two cards go to the crib, for either side.
#pragma once

#include <utility>

#include "state/game.h"

namespace pegwarren {

// The computer: lays the chosen cards into Crib slots 1 and 2 and shows
// them. The person: works out the advice and shows it only when g.HelpOn is
// set. Both give the two slots chosen, first < second.
std::pair<int, int> ChooseDiscards(Game& g, Side player);

}  // namespace pegwarren

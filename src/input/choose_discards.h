// Which two cards go to the crib, for either side.
#pragma once

#include <utility>

#include "state/game.h"

namespace pegwarren {

// The two cards of the side's hand the computer would lay away, as slots
// first < second. For the person the advice is shown when g.HelpOn is set.
std::pair<int, int> ChooseDiscards(Game& g, Side player);

}  // namespace pegwarren

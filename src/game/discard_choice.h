// Which two of six cards go to the crib: the computer's choice, and the
// same evaluation shown to the person as advice.
#pragma once

#include <utility>

#include "game/game.h"

namespace pegwarren {

// Slots (first < second) of the best two cards of a six-card row to lay
// away, a pure function: every split's kept four plus or minus the pair laid
// away (plus when the crib is the player's own); the first best split wins.
std::pair<int, int> BestDiscard(const CardRow& hand, bool ownCrib);

// Player 2: lays the chosen cards into Crib slots 1 and 2 and shows them.
// Player 1: works out the advice and shows it only when g.HelpOn is set.
void ChooseDiscards(Game& g, int player);

}  // namespace pegwarren

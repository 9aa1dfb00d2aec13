// The computer's choice of card in the play.
#pragma once

#include "game/game.h"

namespace pegwarren {

// Fills g.Play.Candidates with the slots that keep the count at 31 or below.
void ListPlayable(Game& g);
// False when nothing can be played; otherwise sets g.Play.PlaySlot.
bool ChooseReply(Game& g);
// Chooses the lead of a series and plays it through ComputerPlays.
void ComputerLeads(Game& g);

}  // namespace pegwarren

// The computer's choice of card in the play. It looks only at its own
// unplayed cards and the pile, never at the person's cards.
#pragma once

#include "rules/classic_play.h"  // the choices and their merits, as pure functions
#include "state/game.h"

namespace pegwarren {

// Fills g.Play.Candidates with the slots that keep the count at 31 or below.
void ListPlayable(Game& g);
// False when nothing can be played; otherwise sets g.Play.PlaySlot.
bool ChooseReply(Game& g);
// Chooses the lead of a series: sets g.Play.PlaySlot.
void ChooseLead(Game& g);

}  // namespace pegwarren

// The computer's card in the play, by the opponent the person chose: the
// classic merits, or the expert's search over what it has seen.
#pragma once

#include "rules/expert.h"
#include "state/game.h"

namespace pegwarren {

// What the computer knows when it is to play: its own cards, the crib it
// laid, the turn-up, the play so far (never the person's unplayed cards).
ExpertPlayView ComputersView(const Game& g);

// The lead of a series: sets g.Play.PlaySlot.
void ChooseComputerLead(Game& g);
// A reply: false when nothing can be played, else sets g.Play.PlaySlot.
bool ChooseComputerReply(Game& g);

}  // namespace pegwarren

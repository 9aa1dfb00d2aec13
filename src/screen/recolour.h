// Switching the whole screen to the other colour scheme at once.
#pragma once

#include "state/game.h"

namespace pegwarren {

// After the colour scheme has changed (F4): every region on the screen takes
// the colours it is drawn in under g.Colours, and every text stays as it is.
// Each cell's colours come from its region and from what it shows: a card's
// rank, suit sign and the blank after it in its suit's colour, a card's back
// in CardBackFore, a peg in its track's colour, anything else in its
// region's writing colour, with blinking kept. Cells no region has drawn
// (black from the clear of the whole screen) and the title stay as they are.
void RecolourScreen(Game& g);

}  // namespace pegwarren

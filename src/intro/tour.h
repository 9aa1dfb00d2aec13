// The tour of the screen's regions for a new player.
#pragma once

#include "state/game.h"

namespace pegwarren {

// False when the person pressed F10 there.
bool LayoutTour(Game& g);

}  // namespace pegwarren

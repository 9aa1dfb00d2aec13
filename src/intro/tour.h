// The tour of the screen's regions for a new player.
#pragma once

#include "state/game.h"

namespace pegwarren {

void LayoutTour(Game& g);

}  // namespace pegwarren

// The tour of the screen's regions for a new player.
#pragma once

#include "game/game.h"

namespace pegwarren {

void LayoutTour(Game& g);

}  // namespace pegwarren

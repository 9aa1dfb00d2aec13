// The count of the series on the game's pile.
#pragma once

#include "rules/play_points.h"
#include "state/game.h"

namespace pegwarren {

// The count of the current series: the pip values of the pile's eight slots.
int PipCount(const Game& g);

}  // namespace pegwarren

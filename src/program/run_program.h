// The whole program on a console: the welcome screen and the tour, then
// games until the person declines another.
#pragma once

#include "state/game.h"

namespace pegwarren {

// Returns the exit code.
int RunProgram(Game& g);

}  // namespace pegwarren

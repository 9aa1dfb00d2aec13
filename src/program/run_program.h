// The whole program on a console: the welcome screen and the tour, then
// games until the person declines another.
#pragma once

#include "record/record_keeper.h"
#include "state/game.h"

namespace pegwarren {

// Returns the exit code. With a record keeper, every finished game is
// added to the record as soon as it is won.
int RunProgram(Game& g, RecordKeeper* record = nullptr);

}  // namespace pegwarren

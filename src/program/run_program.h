// The whole program on a console: the welcome screen and the tour, then
// games until the person declines another.
#pragma once

#include "record/kept_game_file.h"
#include "record/record_keeper.h"
#include "state/game.h"

namespace pegwarren {

// Returns the exit code. With a record keeper, every finished game is
// added to the record as soon as it is won. With a game keeper (opened,
// and what it found in `opening`), the game in progress is kept after
// every choice: a game kept before is offered first, and a game finished
// is no longer kept.
int RunProgram(Game& g, RecordKeeper* record = nullptr, GameKeeper* keeper = nullptr,
               const GameKeeper::Opening& opening = {});

}  // namespace pegwarren

// Trouble keeping the game in progress, told on the screen the moment it
// first arises (a player who closes the window never sees the line printed
// after the game).
#pragma once

#include "record/kept_game_file.h"
#include "state/game.h"

namespace pegwarren {

// Shows the keeper's trouble in the status line, once a run; nothing when
// every write went through or it was told already.
void TellKeepingTrouble(Game& g, GameKeeper& keeper);

}  // namespace pegwarren

// The guest's game on this terminal's full screen: the same table, the
// same dialogues and the same coach as the host's, drawn from the host's
// lines alone. Each "see" line is taken up by a copy of the host's engine
// on which the other person's hidden cards are face-down cards that are
// no card; the guest chooses on that copy, and its choice goes to the host
// as its line, where the host's engine judges it.
#pragma once

#include <string>

#include "friend/line_link.h"
#include "rules/game_loop.h"
#include "state/game.h"

namespace pegwarren {

// Plays until the host's game is over, the host says bye or hangs up, or
// this terminal's person leaves (F10). `why` says why a game that is not
// over ended: the host's reason, or what was wrong with its line (the link
// is then closed).
GameEnd PlayGuestGame(Game& g, LineLink& link, std::string& why);

}  // namespace pegwarren

// The person's turn in the play: a card by name or right click, or go.
#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace pegwarren {

// Asks until the person names a playable slot (1..4), given back, or says
// an accepted go (nullopt, with Stopped[1] set), or until QuitRequested
// (nullopt).
std::optional<int> AskPlayerPlay(Game& g);
// The PlayerUnplayed slot named by `entry`, or 0.
int FindPlayEntry(const Game& g, const std::string& entry);

}  // namespace pegwarren

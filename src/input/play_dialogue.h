// The person's turn in the play: a card by name or right click, or go.
#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace pegwarren {

// Asks until the person names a playable slot (1..4), given back, or says
// an accepted go (nullopt), or until QuitRequested
// (nullopt). The take-back key, where the person has a choice of this deal
// to take back, sets TakeBackRequested and QuitRequested and ends the
// dialogue (nullopt); elsewhere it rings the bell. In a game being
// replayed the answer comes from its list of choices.
std::optional<int> AskPlayerPlay(Game& g);
// The PlayerUnplayed slot named by `entry`, or 0.
int FindPlayEntry(const Game& g, const std::string& entry);

}  // namespace pegwarren

// The options a kept game is played with, as its file holds them, and the
// one line that names a command-line option the kept game overrules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/game.h"

namespace pegwarren {

using KeptOptions = std::vector<std::pair<std::string, std::string>>;

// "opponent=classic brisk=off", as the kept game's file writes them.
KeptOptions KeptOptionsOf(const GameOptions& options);
// The options back; nullopt (and why in `problem`) for a name or value
// this version does not know. An option not written keeps its default.
std::optional<GameOptions> GameOptionsOf(const KeptOptions& kept, std::string& problem);

// The options asked for on the command line that the kept game overrules,
// in one line ("" when none does). An option left at its default was not
// asked for, so only one set otherwise is named.
std::string OverruledOptions(const GameOptions& kept, const GameOptions& asked);

}  // namespace pegwarren

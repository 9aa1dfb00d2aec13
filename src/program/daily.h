// What the person reads at the end of the deal of the day.
#pragma once

#include <string>

#include "state/game.h"

namespace pegwarren {

// The day's line for the terminal once the game is over: the date, the
// opponent, the score, and what the person gave away against the coach's
// best on the same cards. "" for a game left before its end.
std::string DailyEndLine(const Game& g);

}  // namespace pegwarren

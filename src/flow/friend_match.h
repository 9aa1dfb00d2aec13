// A game against a person at another terminal: this terminal's person at
// the dialogues, the other person's seat in the computer's place, and the
// other terminal told of every event alongside this screen.
#pragma once

#include "rules/game_loop.h"
#include "state/game.h"

namespace pegwarren {

// The game played from its cut to its end, or until either person leaves
// it. `toOther` is told each event before this screen waits on it, so the
// other terminal never lags behind a pause here. Take-backs are a game
// against the computer's alone: a `u` here is refused with the bell.
GameEnd PlayFriendGame(Game& g, Seat& other, DealListener& toOther);

}  // namespace pegwarren

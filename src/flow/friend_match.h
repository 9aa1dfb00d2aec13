// A game against a person at another terminal: this terminal's person at
// the dialogues, the other person's seat in the computer's place, and the
// other terminal told of every event alongside this screen.
#pragma once

#include <functional>

#include "engine/kept_replay.h"
#include "rules/game_loop.h"
#include "state/game.h"

namespace pegwarren {

// A game at the table kept and begun again: `Replay` makes the kept
// choices of both sides again, quietly, and the other terminal hears
// nothing of them; `CaughtUp` is told once the game stands where it was
// left, before the other terminal is told anything more. `Keeping` is told
// every event before either person can leave.
struct FriendGameKeeping {
  DealListener* Keeping = nullptr;
  const KeptReplay* Replay = nullptr;
  std::function<void(const DealEngine&)> CaughtUp;
};

// The game played from its cut (or where the kept game stands) to its end,
// or until either person leaves it. `toOther` is told each event before
// this screen waits on it, so the other terminal never lags behind a pause
// here. Take-backs are a game against the computer's alone: a `u` here is
// refused with the bell.
GameEnd PlayFriendGame(Game& g, Seat& other, DealListener& toOther,
                       const FriendGameKeeping& kept = {});

}  // namespace pegwarren

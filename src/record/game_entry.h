// The record's entry for a game just finished.
#pragma once

#include <ctime>
#include <string>

#include "record/entry.h"
#include "state/game.h"

namespace pegwarren {

// "classic" or "expert": the opponent's name in the record.
std::string OpponentName(OpponentKind kind);
// Local time as the record writes it: "2026-12-22T10:45:46+0100".
std::string RecordTime(std::time_t when);
// The entry for the game of g, won by g.Winner, ended at `when`.
RecordEntry EntryOfGame(const Game& g, std::time_t when);

}  // namespace pegwarren

// The record's entry for a game just finished.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <array>

#include "record/entry.h"
#include "state/coach_notes.h"
#include "state/game_options.h"
#include "state/game_stats.h"
#include "state/rule_numbers.h"

namespace pegwarren {

// What the record keeps of a game just finished.
struct FinishedGame {
  OpponentKind Opponent = OpponentKind::kClassic;
  Side Winner = kNoSide;        // kNoSide: the game was left
  std::array<int, 3> Scores{};  // by side
  GameStats Stats;
  bool CountedOwn = false;  // the person counted his own hand and crib
  bool Muggins = false;     // ... and the computer took what he missed
  GivenAway Given;          // by the person, against the best choice
  std::string Daily;        // the date of the deal of the day, or ""
  std::uint32_t Seed = 0;   // the game's cards follow from it
  int Replay = 0;           // the number of the game played again, or 0
  // For a game against another person: their name (the computer's side
  // is theirs, and Opponent, Given, Daily, Seed and Replay are not kept),
  // and whether all of it was seen, so the deals and the points by source
  // are known.
  std::string Person;
  bool Tallied = true;
};

// "classic" or "expert": the opponent's name in the record.
std::string OpponentName(OpponentKind kind);
// Local time as the record writes it: "2026-12-22T10:45:46+0100".
std::string RecordTime(std::time_t when);
// The entry for the game, ended at `when`: against the computer, or
// against a person when the game names one.
RecordEntry EntryOfGame(const FinishedGame& game, std::time_t when);

}  // namespace pegwarren

// The game at a table for two people as its host finds it kept when it
// starts: to be resumed with the same guest, set aside for a fresh game
// (--new), or set aside as damaged. What was found is told in one line.
#pragma once

#include <optional>
#include <string>

#include "friend/table_protocol.h"
#include "program/game_keeping.h"
#include "record/kept_game_file.h"

namespace pegwarren {

// How the guest's cards are counted, as the kept game names it: "rules",
// "yourself" or "muggins"; nullopt for another word.
std::string CountingWord(const TableCounting& counting);
std::optional<TableCounting> CountingOfWord(const std::string& word);

struct KeptTableOpening {
  std::optional<GameStart> Start;              // the game to resume
  std::optional<KeptTable> People;             // ... and its two people
  std::optional<TableCounting> GuestCounting;  // ... and the guest's counting
  bool Keeping = true;                         // false when this run keeps nothing
  std::string Line;                            // for the host before the table waits; "" for none
};

// Opens `keeper` (the table's own) and reads what it keeps; `freshGame`
// sets a kept game aside as old instead of resuming it.
KeptTableOpening OpenKeptTableGame(GameKeeper& keeper, bool freshGame);

}  // namespace pegwarren

// A game as the program keeps it between runs: the kept game's file made
// from the Game, and the start of a game from a kept one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "record/kept_game.h"
#include "state/game.h"

namespace pegwarren {

// What a game is begun again from: a game kept before, or the same game
// with the person's last choice taken back.
struct GameStart {
  std::uint32_t Seed = 0;
  DecisionLog Decisions;  // to be made again, quietly
  bool SeedsLogged = true;
  GameOptions Options;
  std::array<int, 3> Tally{};  // games won in the run, by side
  int Takebacks = 0;
  std::vector<std::string> Marks;
  GivenAway Given;  // as the last deal of `Decisions` began
};

// The game in progress as the file keeps it, dealt from `seed` with
// `decisions` made since (while a game is begun again, its whole log),
// the person having given away `given` as their last deal began.
KeptGame KeptGameOf(const Game& g, std::uint32_t seed, const DecisionLog& decisions,
                    const GivenAway& given);
// The start of the kept game; nullopt (and why in `problem`) for a kept
// game this version cannot begin again.
std::optional<GameStart> StartOf(const KeptGame& kept, std::string& problem);

// The marks of the game and of its screen that no choice shows: the person
// peeked or was helped; reveal, help, sound and colours as they were.
std::vector<std::string> MarksOf(const Game& g);
// Sets them on a game (after NewGame, which clears the game's own).
void ApplyMarks(Game& g, const std::vector<std::string>& marks);

}  // namespace pegwarren

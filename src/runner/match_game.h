// One whole game to 121 between two computer players, played on the game's
// own deal engine with the players' choices.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "runner/players.h"
#include "state/by_side.h"
#include "state/rule_numbers.h"

namespace pegwarren::runner {

// The points a side made in a game, by where they came from.
struct SidePoints {
  long Play = 0;   // fifteens, pairs, runs, go, 31 and last card
  long Hand = 0;   // its hand at the count
  long Crib = 0;   // its crib at the count
  long Heels = 0;  // a jack turned up when it dealt
  long Total() const { return Play + Hand + Crib + Heels; }
};

struct GameRecord {
  Side Winner = kNoSide;  // the side that reached the target first
  BySide<int> Scores{};
  BySide<SidePoints> Points{};
  int Deals = 0;  // including the one in which the game ended
  // A player chose what the rules refuse: the game stopped there and is a
  // failed game, no result.
  bool Refused = false;
};

// The decisions the expert players met in a game, for timing them again.
struct ExpertDecisions {
  std::vector<std::pair<CardRow, bool>> Discards;  // six cards, own crib
  std::vector<ExpertPlayView> Plays;
};

// A game taken up at set scores (below the target), with the side that
// deals first; without one a game starts at 0 with a cut for the deal.
struct GameStart {
  BySide<int> Scores{};
  Side Dealer = kPerson;
};

// Plays the player at kPerson (it cuts first and is dealt first) against
// the player at kComputer (it lays away first). Every card comes from
// cardSeed alone (the cut, then each deal from a fresh pack, the person's
// six first), so games with the same card seed see the same cards side by
// side whoever sits there and however they play; the players' own random
// choices (the random player's, the expert's samples) draw from
// playerSeeds.
GameRecord PlayGame(const BySide<PlayerKind>& players, std::uint64_t cardSeed,
                    const BySide<std::uint64_t>& playerSeeds, ExpertDecisions* log = nullptr,
                    const GameStart* start = nullptr);

// One score of a deal: the side that pegged it and how many.
struct Pegged {
  Side By = kNoSide;
  int Points = 0;
  bool operator==(const Pegged&) const = default;
};

// The first deal of the game PlayGame plays from `start` (the same cards
// and choices), alone: every score pegged in it, in the order pegged (his
// heels, the play's scores as they came, the other side's hand, the
// dealer's hand, the crib), up to the end of the deal or of the game.
std::vector<Pegged> PlayDeal(const BySide<PlayerKind>& players, std::uint64_t cardSeed,
                             const BySide<std::uint64_t>& playerSeeds, const GameStart& start);

}  // namespace pegwarren::runner

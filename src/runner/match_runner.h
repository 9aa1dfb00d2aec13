// A match of many games between two computer players, on many threads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "runner/match_game.h"

namespace pegwarren::runner {

struct MatchOptions {
  std::array<PlayerKind, 2> Players{};  // A and B
  int Games = 0;
  std::uint64_t Seed = 1;
  int Threads = 0;  // 0: one per core
};

// The figures of a match, A first. Everything but the time depends on the
// options' players, games and seed alone, not on the threads.
struct MatchFigures {
  std::array<PlayerKind, 2> Players{};
  int Games = 0;
  std::array<int, 2> Wins{};
  double WinShare = 0;     // A's share of the games won
  double WinMargin95 = 0;  // half the width of its 95% confidence interval
  long Deals = 0;
  std::array<SidePoints, 2> Points{};
  std::array<int, 2> LostBelow91{};  // games lost with fewer than 91 points
  // Games stopped by a move the rules refused: a fault of a player's, no
  // result of the match.
  int Failed = 0;
  double Seconds = 0;
};

// A game of a match once it is over.
struct FinishedGame {
  int Index = 0;           // 0 .. games - 1
  Side SideOfA = kPerson;  // the side A sat at; B sat at the other
  GameRecord Record;
};

// Told of each game of a match once, one call at a time, in no set order.
using GameObserver = std::function<void(const FinishedGame&)>;

// Games 2k and 2k + 1 are a pair: the same cards, side by side, with A and
// B changing sides, so neither side has the luck of the cards. `observer`,
// when given, is told of every game the figures are made from.
MatchFigures RunMatch(const MatchOptions& options, const GameObserver& observer = {});

// Fewer games than this show their win share without its interval.
inline constexpr int kLeastGamesForInterval = 100;

// The figures, one a line, as pegwarren-match prints them.
void PrintFigures(const MatchFigures& figures, std::ostream& out);

// pegwarren-match's whole work on its arguments (argv[0] excluded): gives
// the exit code, 2 with the usage on `err` for bad arguments.
int RunMatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pegwarren::runner

// The end of a game: the first side to reach the game hole wins.
#pragma once

#include <array>

#include "state/rule_numbers.h"

namespace pegwarren {

// Scores indexed by Side (index 0 unused).
using SideScores = std::array<int, 3>;

// The side that has reached the game hole, kNoSide while nobody has. Should
// both be there the computer is named: points are pegged one side at a
// time, so only a game set up by hand can get there.
inline Side WinnerOf(const SideScores& scores) {
  if (scores[kComputer] >= kGameHole) return kComputer;
  if (scores[kPerson] >= kGameHole) return kPerson;
  return kNoSide;
}

}  // namespace pegwarren

// Where one game's points came from, kept for the record of games.
#pragma once

#include <algorithm>
#include <array>

#include "state/rule_numbers.h"

namespace pegwarren {

// The ways points are pegged: the four of every game, and the points a
// person's low claim missed, taken by the computer when playing muggins.
enum class PointSource { kPlay, kHand, kCrib, kHeels, kMuggins };

// One game's points by source and side (indexed by Side, index 0 unused),
// its deals, and each side's best hand and best crib.
struct GameStats {
  int Deals = 0;
  std::array<int, 3> Play{}, Hands{}, Cribs{}, Heels{};
  std::array<int, 3> BestHand{}, BestCrib{};
  std::array<int, 3> Muggins{};  // taken from the other side's low claims
  // The person's own counts of hand and crib, when he counts them: how
  // many, the points he claimed and the points the cards made.
  int OwnCounts = 0, Claimed = 0, Counted = 0;

  void AddOwnCount(int claimed, int counted) {
    ++OwnCounts;
    Claimed += claimed;
    Counted += counted;
  }
  int TakeBacks = 0;  // the person's choices taken back

  bool operator==(const GameStats&) const = default;

  void Add(PointSource source, Side side, int points) {
    if (side != kPerson && side != kComputer) return;
    switch (source) {
      case PointSource::kPlay:
        Play[side] += points;
        break;
      case PointSource::kHand:
        Hands[side] += points;
        BestHand[side] = std::max(BestHand[side], points);
        break;
      case PointSource::kCrib:
        Cribs[side] += points;
        BestCrib[side] = std::max(BestCrib[side], points);
        break;
      case PointSource::kHeels:
        Heels[side] += points;
        break;
      case PointSource::kMuggins:
        Muggins[side] += points;
        break;
    }
  }
};

}  // namespace pegwarren

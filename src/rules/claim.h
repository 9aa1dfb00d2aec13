// Counting one's own hand: what a typed claim means and how it is judged
// against the true count. Pure: no game state is read or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/hand_count.h"

namespace pegwarren {

// The most digits a claim may have: no hand or crib makes more than 29.
inline constexpr int kClaimDigits = 2;
// Players say "nineteen" for a hand of nothing, since no hand can make 19.
inline constexpr int kNineteen = 19;

// The points a typed claim stands for: one or two digits, 19 read as 0.
// Nothing for an empty entry, more than two digits or anything but digits.
std::optional<int> ClaimFromDigits(std::string_view typed);

enum class ClaimKind {
  kRight,    // the claim is the true count and is pegged
  kLow,      // the claim is pegged; the rest is missed
  kTooMany,  // refused: nothing is pegged and the claim is asked again
};

struct ClaimVerdict {
  ClaimKind Kind = ClaimKind::kRight;
  int Claimed = 0;
  int Counted = 0;  // the true count, his knob included
  int Pegged = 0;   // for the person: the claim, or nothing when too many
  int Missed = 0;   // what a low claim left
  bool operator==(const ClaimVerdict&) const = default;
};

// The points of a hand as the score table totals them.
inline int TrueCount(const HandCount& parts) {
  return parts.Total() + parts.HisKnob;
}

ClaimVerdict JudgeClaim(const HandCount& parts, int claimed);

// The scoring pieces of a count, one name for each: "fifteen 2" for every
// fifteen, "a pair" for every pair, "a run of 3" for every run, "a flush of
// 4" and "his knob"; each with its points.
struct CountPiece {
  std::string Name;
  int Points = 0;
};
std::vector<CountPiece> CountPieces(const HandCount& parts);

// What a claim `missed` points short left out, in words: the fewest pieces
// of the count that make exactly those points, for example "a run of 3" or
// "fifteen 2, a pair"; where no pieces make them exactly (a player can miss
// part of a piece only in his own arithmetic), simply "3 points".
std::string MissedName(const HandCount& parts, int missed);
// The same, one name a piece (equal pieces together), for wrapping.
std::vector<std::string> MissedNames(const HandCount& parts, int missed);

}  // namespace pegwarren

// One finished game as the record of games keeps it, and its line of text.
//
// The record is a text file of one line per game, written so that a person
// can read it and a later version can add to it:
//
//   game at=2026-12-22T10:45:46+0100 opponent=classic winner=person
//        score=121:97 deals=9 play=31:28 hands=62:50 cribs=20:15 heels=2:4
//        best-hand=16:14 best-crib=12:8 given-discards=6.5 given-play=3.1 takebacks=0
//
// (one line in the file). A game in which the person counted his own hand
// and crib adds "counting=yourself" (or "counting=muggins"), how many
// counts he made, the points he claimed and the points that were there:
// "counts=14 claimed=101 counted=108". Every pair is the person's number, a colon, the
// computer's; the two "given" fields are the person's alone (points given
// away, in expectation against the best choice, with one decimal).
// "given-chance=4.2 luck=-13.5" are the chance to win the person gave
// away in the game and the game's luck, in percent with one decimal (the
// luck may be below nothing); "daily=2027-01-04" marks the deal of the
// day of that date; "seed=12345" is the seed the cards followed from, and
// "replay=3" marks a game that played game 3 of the record again. A line starts with the word
// "game" and holds fields of the form key=value in any order; fields this version does not know are
// passed over, so a later version may add some. Empty lines and lines
// starting with "#" are passed over too; any other line is damaged or
// foreign and is counted, never used.
//
// A game against another person names them ("opponent=person:Ann", see
// person_opponent.h for a name's blanks and signs), calls the winning
// other side "opponent" (winner=opponent), and every pair is the record's
// own person's number, a colon, the other person's. It has no take-backs,
// points given away, chance or luck, day or replay; and a game whose
// guest sat down again during it has no more than its score:
//
//   game at=2027-01-04T10:45:46+0100 opponent=person:Ann%20Lee
//        winner=opponent score=98:121
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/rule_numbers.h"

namespace pegwarren {

// Two numbers indexed by Side (index 0 unused).
using SidePair = std::array<int, 3>;

// The person's own counts over one game.
struct OwnCountTally {
  bool Muggins = false;
  int Counts = 0, Claimed = 0, Counted = 0;
  int Missed() const { return Counted - Claimed; }
  bool operator==(const OwnCountTally&) const = default;
};

struct RecordEntry {
  std::string At;        // local date and time the game ended, "2026-12-22T10:45:46+0100"
  std::string Opponent;  // "classic", "expert", "person:Ann"
  Side Winner = kNoSide;
  SidePair Score{};
  // False for a game against a person kept with no more than its score;
  // the deals and the points by source below are then all nothing.
  bool Tallied = true;
  int Deals = 0;
  SidePair Play{}, Hands{}, Cribs{}, Heels{};
  SidePair BestHand{}, BestCrib{};
  std::optional<OwnCountTally> OwnCounts;  // only when the person counted
  int Takebacks = 0;  // the person's choices taken back; 0 in lines written before they could be
  // The points the person gave away in the game against the best choice
  // each time, in tenths of a point: in the discards and in the play. -1
  // for a game recorded without them (by an earlier version).
  int GivenDiscardsTenths = -1, GivenPlayTenths = -1;
  bool HasGiven() const { return GivenDiscardsTenths >= 0 && GivenPlayTenths >= 0; }
  // The chance to win the person gave away in the game's decisions, and
  // the luck (the result less the chance at the start, less what both
  // sides' decisions earned the person): in tenths of a percent, the luck
  // signed. Absent from games recorded without them.
  std::optional<int> GivenChanceTenths, LuckTenths;
  // The date (UTC, "2027-01-04") of the deal of the day the game was;
  // empty for any other game.
  std::string Daily;
  // The seed the game's cards followed from (absent from games recorded
  // without it), and for a replay the number of the game it played again
  // (0 for any other game).
  std::optional<std::uint32_t> Seed;
  int Replay = 0;
  bool operator==(const RecordEntry&) const = default;
};

// The longest line the record writes or reads; far below what one write to
// a pipe or file keeps whole.
inline constexpr std::size_t kMaxRecordLine = 1024;

// The entry's line, without its line end.
std::string FormatEntry(const RecordEntry& entry);

enum class LineKind { kEntry, kPassedOver, kDamaged };
struct ParsedLine {
  LineKind Kind = LineKind::kDamaged;
  RecordEntry Entry;  // for kEntry
};
// Reads one line (without its line end). Every value is checked: only
// plain numbers in the game's ranges, a winner who reached 121 against a
// loser who did not, and names and times of a few plain characters, so a
// line can never bring anything but numbers and short words into the
// summary.
ParsedLine ParseLine(std::string_view line);

}  // namespace pegwarren

// The classic computer's choice of card in the play, as pure functions of
// its unplayed cards and the pile. It looks only at its own cards and the
// pile, never at the opponent's. The game's ComputerLeads and ChooseReply
// are these choices applied to the game's state.
#pragma once

#include <array>

#include "rules/play_step.h"

namespace pegwarren {

// --- The merits behind the choices (the higher the better) ---

// A reply that scores `points` in the play and leaves the count at
// `countAfter`: 2 * points + 1, 4 more for 31, 1 less for a five.
int ScoringMerit(const Card& candidate, int points, int countAfter);
// A reply when nothing scores: 4, or 2 within two ranks of the last card
// played; 1 less for a five, 1 less when the count stays below 15.
int SafetyMerit(const Card& candidate, const Card& lastPlayed, int countBefore);
// The lead merit of each of slots 1..4: 4, 1 for a five, 0 for an empty
// slot; neighbours of equal pips gain 3 each, neighbours whose pips
// differ by two gain 4 each.
std::array<int, 5> LeadMerits(const Unplayed& unplayed);
// The index (1..count) of the greatest merit, the later one on a tie.
int BestOf(const std::array<int, 5>& merits, int count);

// --- The choices ---

struct ClassicReplyChoice {
  int Slot = 0;                     // the slot to play; 0 when nothing can be played
  std::array<int, 5> Candidates{};  // [1..candidateCount]: the playable slots, ascending
  int CandidateCount = 0;
  // [1..candidateCount]: the merits of the last pass that valued the
  // candidates (the scoring pass, or the safety pass after it); a single
  // candidate is played without valuing and leaves them at 0.
  std::array<int, 5> Merits{};
};

// The reply to pile[1..pileCount] (at least one card) from `unplayed`:
// the card that scores most, 31 counting extra and a five a little less;
// when nothing scores, a card not within two ranks of the last card, not
// a five, taking the count to 15 or more. Ties go to the later slot.
ClassicReplyChoice ClassicReply(const Unplayed& unplayed, const Pile& pile, int pileCount);

// The slot to lead a series from (at least one card held).
int ClassicLead(const Unplayed& unplayed);

}  // namespace pegwarren

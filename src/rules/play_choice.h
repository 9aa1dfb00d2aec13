// The computer's choice of card in the play. It looks only at its own
// unplayed cards and the pile, never at the person's cards.
#pragma once

#include <array>

#include "state/game.h"

namespace pegwarren {

// Fills g.Play.Candidates with the slots that keep the count at 31 or below.
void ListPlayable(Game& g);
// False when nothing can be played; otherwise sets g.Play.PlaySlot.
bool ChooseReply(Game& g);
// Chooses the lead of a series: sets g.Play.PlaySlot.
void ChooseLead(Game& g);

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
std::array<int, 5> LeadMerits(const std::array<Card, 5>& unplayed);
// The index (1..count) of the greatest merit, the later one on a tie.
int BestOf(const std::array<int, 5>& merits, int count);

}  // namespace pegwarren

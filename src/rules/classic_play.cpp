// The classic play. A lead is chosen from how its cards relate to each
// other: from a pair, or from two cards whose pips differ by two, the card
// kept back answers what the opponent is likely to play next. A reply tries
// every playable card on the pile with the play scoring checks and plays
// the best, and when nothing scores it keeps away from the ranks next to
// the last card, from fives and from low counts.
#include "rules/classic_play.h"

#include <cstdlib>

namespace pegwarren {

namespace {
constexpr int kFive = 5;
}  // namespace

int ScoringMerit(const Card& candidate, int points, int countAfter) {
  int merit = 2 * points + 1;
  if (countAfter == kThirtyOne) merit += 4;
  if (candidate.Pips == kFive) merit -= 1;
  return merit;
}

int SafetyMerit(const Card& candidate, const Card& lastPlayed, int countBefore) {
  int merit = 4;
  const int apart = std::abs(candidate.RankNumber - lastPlayed.RankNumber);
  if (apart == 1 || apart == 2) merit = 2;
  if (candidate.Pips == kFive) merit -= 1;
  if (countBefore + candidate.Pips < 15) merit -= 1;
  return merit;
}

std::array<int, 5> LeadMerits(const Unplayed& unplayed) {
  std::array<int, 5> merit{};
  for (int slot = 1; slot <= kHandCards; ++slot) {
    const Card& card = unplayed[slot];
    merit[slot] = card.Pips == 0 ? 0 : card.Pips == kFive ? 1 : 4;
  }
  // Neighbours in slot order only: an emptied slot separates its sides.
  for (int slot = 1; slot < kHandCards; ++slot) {
    const Card& left = unplayed[slot];
    const Card& right = unplayed[slot + 1];
    if (left.Pips == 0 || right.Pips == 0) continue;
    int bonus = 0;
    if (left.Pips == right.Pips) bonus = 3;
    if (std::abs(left.Pips - right.Pips) == 2) bonus = 4;
    merit[slot] += bonus;
    merit[slot + 1] += bonus;
  }
  return merit;
}

int BestOf(const std::array<int, 5>& merits, int count) {
  int chosen = 0;
  int best = 0;
  for (int i = 1; i <= count; ++i) {
    if (merits[i] >= best) {
      chosen = i;
      best = merits[i];
    }
  }
  return chosen;
}

ClassicReplyChoice ClassicReply(const Unplayed& unplayed, const Pile& pile, int pileCount) {
  ClassicReplyChoice choice;
  const int count = SeriesCount(pile, pileCount);
  choice.CandidateCount = PlayableSlots(unplayed, count, choice.Candidates);
  if (choice.CandidateCount == 0) return choice;
  if (choice.CandidateCount == 1) {
    choice.Slot = choice.Candidates[1];  // the only card goes, a five included
    return choice;
  }
  // Scoring pass: each candidate is laid on a copy of the pile and scored
  // with the play checks.
  const int trial = pileCount + 1;
  Pile tried = pile;
  for (int i = 1; i <= choice.CandidateCount; ++i) {
    const Card& candidate = unplayed[choice.Candidates[i]];
    tried[trial] = candidate;
    choice.Merits[i] =
        ScoringMerit(candidate, LaidCardPoints(tried, trial), count + candidate.Pips);
  }
  int chosen = BestOf(choice.Merits, choice.CandidateCount);
  // Nothing scores and some card is not a five: play safe instead.
  if (choice.Merits[chosen] == 1) {
    const Card& lastPlayed = pile[pileCount];
    for (int i = 1; i <= choice.CandidateCount; ++i)
      choice.Merits[i] = SafetyMerit(unplayed[choice.Candidates[i]], lastPlayed, count);
    chosen = BestOf(choice.Merits, choice.CandidateCount);
  }
  choice.Slot = choice.Candidates[chosen];
  return choice;
}

int ClassicLead(const Unplayed& unplayed) {
  return BestOf(LeadMerits(unplayed), kHandCards);
}

}  // namespace pegwarren

// The computer's play. A lead is chosen from how its cards relate to each
// other: from a pair, or from two cards whose pips differ by two, the card
// kept back answers what the opponent is likely to play next. A reply tries every playable card on
// the pile with the play scoring checks and plays the best, and when nothing scores it keeps away
// from the ranks next to the last card, from fives and from low counts.
#include "rules/play_choice.h"

#include <cstdlib>

#include "rules/play_scoring.h"

namespace pegwarren {

namespace {
constexpr int kFive = 5;
}  // namespace

int ScoringMerit(const Card& candidate, int points, int countAfter) {
  int merit = 2 * points + 1;
  if (countAfter == kThirtyOne) merit += 4;
  if (candidate.pips == kFive) merit -= 1;
  return merit;
}

int SafetyMerit(const Card& candidate, const Card& lastPlayed, int countBefore) {
  int merit = 4;
  const int apart = std::abs(candidate.rankNumber - lastPlayed.rankNumber);
  if (apart == 1 || apart == 2) merit = 2;
  if (candidate.pips == kFive) merit -= 1;
  if (countBefore + candidate.pips < kFifteen) merit -= 1;
  return merit;
}

std::array<int, 5> LeadMerits(const std::array<Card, 5>& unplayed) {
  std::array<int, 5> merit{};
  for (int slot = 1; slot <= kHandCards; ++slot) {
    const Card& card = unplayed[slot];
    merit[slot] = card.IsBlank() ? 0 : card.pips == kFive ? 1 : 4;
  }
  // Neighbours in slot order only: an emptied slot separates its sides.
  for (int slot = 1; slot < kHandCards; ++slot) {
    const Card& left = unplayed[slot];
    const Card& right = unplayed[slot + 1];
    if (left.IsBlank() || right.IsBlank()) continue;
    int bonus = 0;
    if (left.pips == right.pips) bonus = 3;
    if (std::abs(left.pips - right.pips) == 2) bonus = 4;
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

void ListPlayable(Game& g) {
  PlayState& p = g.Play;
  const int count = PipCount(g);
  p.CandidateCount = 0;
  for (int slot = 1; slot <= kHandCards; ++slot) {
    const Card& card = g.ComputerUnplayed[slot];
    if (!card.IsBlank() && count + card.pips <= kThirtyOne) p.Candidates[++p.CandidateCount] = slot;
  }
}

bool ChooseReply(Game& g) {
  PlayState& p = g.Play;
  ListPlayable(g);
  if (p.CandidateCount == 0) return false;
  if (p.CandidateCount == 1) {
    p.PlaySlot = p.Candidates[1];  // the only card goes, a five included
    return true;
  }
  // Scoring pass: each candidate is laid on the pile for a moment, scored
  // with the play checks, and taken off again.
  const int trial = g.PileCount + 1;
  for (int i = 1; i <= p.CandidateCount; ++i) {
    const Card& candidate = g.ComputerUnplayed[p.Candidates[i]];
    g.PileCount = trial;
    g.PlayPile[trial] = candidate;
    g.Runs = 0;  // two cards make no run
    if (trial > 2) CheckRun(g, trial);
    CheckFifteen(g, trial);
    CheckPairs(g, trial);
    p.PlayMerit[i] = ScoringMerit(candidate, g.Fifteens + g.Pairs + g.Runs, PipCount(g));
    g.PlayPile[trial] = BlankCard;
    g.PileCount = trial - 1;
  }
  int chosen = BestOf(p.PlayMerit, p.CandidateCount);
  // Nothing scores and some card is not a five: play safe instead.
  if (p.PlayMerit[chosen] == 1) {
    const Card& lastPlayed = g.PlayPile[g.PileCount];
    const int count = PipCount(g);
    for (int i = 1; i <= p.CandidateCount; ++i)
      p.PlayMerit[i] = SafetyMerit(g.ComputerUnplayed[p.Candidates[i]], lastPlayed, count);
    chosen = BestOf(p.PlayMerit, p.CandidateCount);
  }
  p.PlaySlot = p.Candidates[chosen];
  return true;
}

void ChooseLead(Game& g) {
  PlayState& p = g.Play;
  p.PlayMerit = LeadMerits(g.ComputerUnplayed);
  p.PlaySlot = BestOf(p.PlayMerit, kHandCards);
}

}  // namespace pegwarren

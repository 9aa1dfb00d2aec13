// The computer's play: the classic choices of rules/classic_play applied to
// the game's own unplayed cards and pile, with their working data (the
// candidates and their merits) kept in the play state.
#include "table/play_choice.h"

#include "rules/play_step.h"
#include "table/play_scoring.h"

namespace pegwarren {

void ListPlayable(Game& g) {
  PlayState& p = g.Play;
  p.CandidateCount = PlayableSlots(g.ComputerUnplayed, PipCount(g), p.Candidates);
}

bool ChooseReply(Game& g) {
  PlayState& p = g.Play;
  const ClassicReplyChoice choice = ClassicReply(g.ComputerUnplayed, g.PlayPile, g.PileCount);
  p.CandidateCount = choice.candidateCount;
  for (int i = 1; i <= choice.candidateCount; ++i) {
    p.Candidates[i] = choice.candidates[i];
    if (choice.candidateCount > 1) p.PlayMerit[i] = choice.merits[i];
  }
  if (choice.slot == 0) return false;
  p.PlaySlot = choice.slot;
  return true;
}

void ChooseLead(Game& g) {
  PlayState& p = g.Play;
  p.PlayMerit = LeadMerits(g.ComputerUnplayed);
  p.PlaySlot = BestOf(p.PlayMerit, kHandCards);
}

}  // namespace pegwarren

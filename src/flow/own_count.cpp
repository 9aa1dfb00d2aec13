#include "flow/own_count.h"

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "flow/review_notes.h"
#include "flow/scoring.h"
#include "input/claim_prompt.h"
#include "rules/claim.h"
#include "rules/game_end.h"
#include "rules/play_score_names.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// Under the question ("How many points ? 7" on line 3): the computer's
// muggins from line 5, what was missed wrapped under it, clear of the
// lines of "Press space " and its mouse words.
constexpr int kMugginsLine = 5, kMostNameLines = 3;

void ClearFrom(Game& g, int line) {
  Console& c = g.Io;
  SelectMessageArea(g);
  for (int l = line; l <= kMugginsLine + kMostNameLines; ++l) {
    c.GoTo(1, l);
    c.ClearToEndOfLine();
  }
  c.GoTo(1, line);
}

// "Muggins! I take 3" and, under it, what the claim missed.
void AnnounceMuggins(Game& g, const HandCount& parts, int missed) {
  Console& c = g.Io;
  ClearFrom(g, kMugginsLine);
  c.Write("Muggins! I take " + std::to_string(missed));
  c.EndLine();
  std::vector<std::string> lines = WrapNames(MissedNames(parts, missed), MessageArea.Width());
  // Should the names ever want more lines than there are, the points say it.
  if (static_cast<int>(lines.size()) > kMostNameLines) lines = {std::to_string(missed) + " points"};
  for (const std::string& line : lines) {
    c.Write(line);
    c.EndLine();
  }
  ScoreCue(g);
}

// The claim of a game begun again, from its list of choices.
ClaimVerdict ReplayedClaim(Game& g, const HandCount& parts) {
  const Choice& choice = NextReplayed(g.Choices, 0, Choice::Kind::kClaim);
  const ClaimVerdict verdict = JudgeClaim(parts, choice.Points);
  if (verdict.Kind == ClaimKind::kTooMany) throw ReplayDoesNotFit("a claim kept of too many");
  return verdict;
}

}  // namespace

void PegOwnCount(Game& g, const HandCount& parts) {
  std::optional<ClaimVerdict> verdict;
  if (Replaying(g.Choices)) {
    verdict = ReplayedClaim(g, parts);
  } else {
    ReachedLiveChoice(g);
    verdict = AskClaim(g, parts);
  }
  if (!verdict) return;
  Choice claim{kPerson, Choice::Kind::kClaim, BlankCard};
  claim.Points = verdict->Claimed;
  NoteChoice(g, claim);
  // The engine pegs the claim and any muggins: points stop once a side
  // has won, so a claim that takes the person out leaves nothing to take.
  const ClaimedCount pegged = Engine(g).CountClaimed(verdict->Claimed);
  ReviewClaim(g, verdict->Claimed);
  ClearFrom(g, kMugginsLine);  // the hint goes with the answer
  ShowScoreTable(g, {parts.Fifteens, parts.Pairs, parts.Runs, parts.Flush, parts.HisKnob});
  ShowClaimInScoreTable(g, verdict->Claimed);
  PegScore(g, pegged.Own);
  if (pegged.Muggins.Points == 0) return;
  AnnounceMuggins(g, parts, pegged.Muggins.Points);
  PegScore(g, pegged.Muggins);
}

}  // namespace pegwarren

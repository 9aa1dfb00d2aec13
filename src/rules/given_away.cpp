#include "rules/given_away.h"

#include <algorithm>

#include "rules/coach.h"
#include "rules/win_chance.h"
#include "state/rule_numbers.h"

namespace pegwarren {

double DiscardGiven(const CardRow& six, bool ownCrib, const Card& first, const Card& second) {
  const std::array<SplitAdvice, 15> splits = RankedSplits(six, ownCrib);
  for (const SplitAdvice& split : splits) {
    if ((split.First == first && split.Second == second) ||
        (split.First == second && split.Second == first))
      return splits[0].Net - split.Net;
  }
  return 0;
}

double PlayGiven(const ExpertPlayView& view, int slot) {
  const PlayAdvice advice = RankedPlays(view);
  for (int i = 1; i <= advice.Count; ++i)
    if (advice.Cards[i].Slot == slot) return advice.Cards[1].Points - advice.Cards[i].Points;
  return 0;
}

namespace {

// The table's chance at a score that need not be whole: in a straight line
// between the two whole scores around it, as the table itself is read
// between its grid points.
double ChanceAt(double ownScore, int otherScore, bool ownDeals) {
  const int whole = static_cast<int>(ownScore);  // never below nothing
  const double below = whole;
  const double low = ChanceToWin(whole, otherScore, ownDeals);
  const double high = ChanceToWin(whole + 1, otherScore, ownDeals);
  return low + (high - low) * (ownScore - below);
}

}  // namespace

double ChanceGiven(int ownScore, int otherScore, bool ownDeals, double points) {
  if (points <= 0 || ownScore >= kGameHole || otherScore >= kGameHole) return 0;
  const double more = std::min<double>(ownScore + points, kGameHole);
  return std::max(
      0.0, ChanceAt(more, otherScore, ownDeals) - ChanceToWin(ownScore, otherScore, ownDeals));
}

}  // namespace pegwarren

// What each card scores in the play. The three checks look only at the cards of the current series,
// in the order they were played; the computer uses the same checks to value a card before it plays
// it.
#include "rules/play_points.h"

#include <algorithm>

namespace pegwarren {

namespace {

// A pile holds at most eight cards; a stray count never reads past it.
int Bounded(int n) {
  return std::clamp(n, 0, kPileSlots);
}

}  // namespace

int FifteenPoints(const std::array<Card, 9>& pile, int n) {
  n = Bounded(n);
  int count = 0;
  for (int slot = 1; slot <= n; ++slot) count += pile[slot].Pips;
  return count == 15 ? 2 : 0;
}

int PairPoints(const std::array<Card, 9>& pile, int n) {
  n = Bounded(n);
  if (n < 2) return 0;
  const int rank = pile[n].RankNumber;
  // Only an unbroken line of the same rank ending with the card just
  // played counts: a pair split by another card is no pair.
  if (pile[n - 1].RankNumber != rank) return 0;
  if (n < 3 || pile[n - 2].RankNumber != rank) return 2;
  if (n < 4 || pile[n - 3].RankNumber != rank) return 6;
  return 12;
}

int RunPoints(const std::array<Card, 9>& pile, int n) {
  n = Bounded(n);
  // Every tail of three or more cards is tried, the longest run counting:
  // with 4, 3, 6, 5 the last three are no run but the last four are. The
  // ace is only low, and a repeated rank breaks the tail.
  // The tail grows by one card at a time and is kept sorted, so each new
  // card only has to be moved into its place.
  std::array<int, 9> tail{};  // tail[first..n]: ranks of the tail, ascending
  if (n >= 1) tail[n] = pile[n].RankNumber;
  if (n >= 2) tail[n - 1] = pile[n - 1].RankNumber;
  if (n >= 2 && tail[n - 1] > tail[n]) std::swap(tail[n - 1], tail[n]);
  int longest = 0;
  for (int first = n - 2; first >= 1; --first) {
    tail[first] = pile[first].RankNumber;
    for (int i = first; i < n && tail[i] > tail[i + 1]; ++i) std::swap(tail[i], tail[i + 1]);
    bool consecutive = true;
    for (int i = first + 1; i <= n && consecutive; ++i) consecutive = tail[i] == tail[i - 1] + 1;
    if (consecutive) longest = n - first + 1;
  }
  return longest;
}

}  // namespace pegwarren

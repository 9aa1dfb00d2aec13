#include "rules/coach.h"

#include <algorithm>

namespace pegwarren {

namespace {

constexpr std::uint64_t kCoachSeed = 1;
// A target no score reaches in one deal: the search then weighs points only.
constexpr int kBeyondReach = 1 << 20;

}  // namespace

std::array<SplitAdvice, 15> RankedSplits(const CardRow& six, bool ownCrib) {
  const std::array<SplitValue, 15> values = ExpertSplitValues(six, ownCrib);
  std::array<SplitAdvice, 15> splits{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const SplitValue& v = values[i];
    SplitAdvice& s = splits[i];
    s.FirstSlot = v.First;
    s.SecondSlot = v.Second;
    s.First = six[v.First];
    s.Second = six[v.Second];
    s.Hand = v.Kept;
    s.Net = v.Value;
    // The expert gives the kept hand and the whole value, so the crib's share is the difference: a
    // value of 6.5 with 8.0 kept gives -1.5.
    s.Crib = v.Value - v.Kept;
  }
  std::stable_sort(splits.begin(), splits.end(),
                   [](const SplitAdvice& a, const SplitAdvice& b) { return a.Net > b.Net; });
  return splits;
}

PlayAdvice RankedPlays(const ExpertPlayView& view) {
  ExpertPlayView pointsOnly = view;
  pointsOnly.Target = kBeyondReach;
  // Points, as the coach shows them, over the hands weighed as they always were.
  const ExpertCardValues values = ExpertPlayValues(pointsOnly, kCoachSeed, kExpert2026Settings);
  PlayAdvice advice;
  advice.Count = values.Count;
  for (int i = 1; i <= values.Count; ++i)
    advice.Cards[i] = {values.Slots[i], view.Hand[values.Slots[i]], values.Points[i]};
  std::stable_sort(advice.Cards.begin() + 1, advice.Cards.begin() + 1 + advice.Count,
                   [](const CardAdvice& a, const CardAdvice& b) { return a.Points > b.Points; });
  return advice;
}

}  // namespace pegwarren

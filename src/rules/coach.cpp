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
    s.firstSlot = v.first;
    s.secondSlot = v.second;
    s.first = six[v.first];
    s.second = six[v.second];
    s.hand = v.kept;
    s.net = v.value;
    s.crib = v.value - v.kept;
  }
  std::stable_sort(splits.begin(), splits.end(),
                   [](const SplitAdvice& a, const SplitAdvice& b) { return a.net > b.net; });
  return splits;
}

PlayAdvice RankedPlays(const ExpertPlayView& view) {
  ExpertPlayView pointsOnly = view;
  pointsOnly.target = kBeyondReach;
  const ExpertCardValues values = ExpertPlayValues(pointsOnly, kCoachSeed);
  PlayAdvice advice;
  advice.count = values.count;
  for (int i = 1; i <= values.count; ++i)
    advice.cards[i] = {values.slots[i], view.hand[values.slots[i]], values.points[i]};
  std::stable_sort(advice.cards.begin() + 1, advice.cards.begin() + 1 + advice.count,
                   [](const CardAdvice& a, const CardAdvice& b) { return a.points > b.points; });
  return advice;
}

}  // namespace pegwarren

#include "flow/review_notes.h"

#include "rules/win_chance.h"

namespace pegwarren {

namespace {

// The person's chance with the deal to come dealt by `personDeals`.
double PersonsChance(const Game& g, bool personDeals) {
  return ChanceToWin(g.Scores[kPerson], g.Scores[kComputer], personDeals);
}

// After each score: the chance as the next deal would begin, and the
// person's choices as noted so far.
void Update(Game& g) {
  DealReview& r = g.LastDeal;
  r.chanceAfter = PersonsChance(g, /*personDeals=*/r.dealer == kComputer);
  r.notes = g.Coached;
  r.over =
      r.counts.size() == 3 || g.Scores[kPerson] >= kGameHole || g.Scores[kComputer] >= kGameHole;
}

}  // namespace

void ForgetReview(Game& g) {
  g.LastDeal = {};
  g.Coached = {};
}

void StartReview(Game& g) {
  DealReview& r = g.LastDeal;
  r = {};
  g.Coached = {};
  r.ready = true;
  r.dealer = g.ComputerDeals ? kComputer : kPerson;
  r.chanceBefore = PersonsChance(g, r.dealer == kPerson);
  Update(g);
}

void ReviewHeels(Game& g) {
  g.LastDeal.heels = kHisHeelsPoints;
  Update(g);
}

void ReviewLaid(Game& g, Side side) {
  DealReview& r = g.LastDeal;
  if (r.laid.size() >= static_cast<std::size_t>(kPileSlots) || g.PileCount < 1) return;
  int count = 0;
  for (int slot = 1; slot <= g.PileCount; ++slot) count += g.PlayPile[slot].pips;
  r.laid.push_back({side, g.PlayPile[g.PileCount], count, g.PegPoints, 0});
  Update(g);
}

void ReviewSeriesEnd(Game& g) {
  DealReview& r = g.LastDeal;
  if (!r.laid.empty()) r.laid.back().endPoints = g.PegPoints;
  Update(g);
}

void ReviewCount(Game& g, Side side, bool isCrib) {
  DealReview& r = g.LastDeal;
  ReviewedCount count;
  count.whose = side;
  count.crib = isCrib;
  count.fifteens = g.Fifteens;
  count.pairs = g.Pairs;
  count.runs = g.Runs;
  count.flush = g.Flush;
  count.hisKnob = g.HisKnob;
  r.counts.push_back(count);
  Update(g);
}

}  // namespace pegwarren

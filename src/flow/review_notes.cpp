#include "flow/review_notes.h"

#include "engine/game_engine.h"
#include "rules/win_chance.h"

namespace pegwarren {

namespace {

// The person's chance with the deal to come dealt by `personDeals`, at the
// engine's scores.
double PersonsChance(const Game& g, bool personDeals) {
  const DealEngine& engine = Engine(g);
  return ChanceToWin(engine.Score(kPerson), engine.Score(kComputer), personDeals);
}

// After each event: the chance as the next deal would begin, and the
// person's choices as noted so far.
void Update(Game& g) {
  DealReview& r = g.LastDeal;
  r.chanceAfter = PersonsChance(g, /*personDeals=*/r.dealer == kComputer);
  r.notes = g.Coached;
  r.over = r.counts.size() == 3 || Engine(g).Over();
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
  r.dealer = Engine(g).Dealer();
  r.chanceBefore = PersonsChance(g, r.dealer == kPerson);
  Update(g);
}

void ReviewHeels(Game& g, const ScoreEvent& turnUp) {
  g.LastDeal.heels = turnUp.parts.hisHeels;
  Update(g);
}

void ReviewLaid(Game& g, const LayEvent& laid, Side side) {
  DealReview& r = g.LastDeal;
  if (!laid.accepted || r.laid.size() >= static_cast<std::size_t>(kPileSlots)) return;
  r.laid.push_back({side, laid.card, laid.count, laid.score.points, 0});
  Update(g);
}

void ReviewSeriesEnd(Game& g, const ScoreEvent& end) {
  DealReview& r = g.LastDeal;
  if (!r.laid.empty()) r.laid.back().endPoints = end.points;
  Update(g);
}

void ReviewCount(Game& g, const ScoreEvent& counted, Side side, bool isCrib) {
  DealReview& r = g.LastDeal;
  ReviewedCount count;
  count.whose = side;
  count.crib = isCrib;
  count.fifteens = counted.parts.fifteens;
  count.pairs = counted.parts.pairs;
  count.runs = counted.parts.runs;
  count.flush = counted.parts.flush;
  count.hisKnob = counted.parts.hisKnob;
  r.counts.push_back(count);
  Update(g);
}

}  // namespace pegwarren

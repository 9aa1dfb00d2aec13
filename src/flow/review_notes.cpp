/*
 * Builds g.LastDeal, the record of one deal, step by step. ReviewListener hears the deal engine's
 * events and passes them to the Review functions, which write to the record and finish with
 * Update, so its chance, notes and end mark follow the latest event. StartReview has to come
 * first, since it empties the record, and a count has to be noted before the claim made for it.
 */
#include "flow/review_notes.h"

#include "engine/game_engine.h"
#include "flow/coach_tally.h"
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
  // The deal passes to the other side, so the person deals next when the computer dealt this one.
  r.ChanceAfter = PersonsChance(g, /*personDeals=*/r.Dealer == kComputer);
  // This is a copy: what joins g.Coached later shows in the review only after the next event.
  r.Notes = g.Coached;
  // Three counts make a whole deal: the non-dealer's hand, the dealer's hand and the crib.
  r.Over = r.Counts.size() == 3 || Engine(g).Over();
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
  r.Ready = true;
  r.GivenBefore = g.Given;
  r.Dealer = Engine(g).Dealer();
  // Here the chance goes by this deal's own dealer, whereas Update looks ahead to the next.
  r.ChanceBefore = PersonsChance(g, r.Dealer == kPerson);
  Update(g);
}

void ReviewHeels(Game& g, const ScoreEvent& turnUp) {
  g.LastDeal.Heels = turnUp.Parts.HisHeels;
  Update(g);
}

void ReviewLaid(Game& g, const LayEvent& laid, Side side) {
  DealReview& r = g.LastDeal;
  // A refused lay leaves no trace, and the row never grows beyond one deal's pile.
  if (!laid.Accepted || r.Laid.size() >= static_cast<std::size_t>(kPileSlots)) return;
  r.Laid.push_back({side, laid.Laid, laid.Count, laid.Score.Points, 0});
  Update(g);
}

void ReviewSeriesEnd(Game& g, const ScoreEvent& end) {
  DealReview& r = g.LastDeal;
  // End points are kept apart from what the lay itself scored: a card that pairs and makes 31 has
  // 2 for the pair in its own points and 2 here. The row may be empty, and back() needs a card.
  if (!r.Laid.empty()) r.Laid.back().EndPoints = end.Points;
  Update(g);
}

void ReviewCount(Game& g, const ScoreParts& counted, Side side, bool isCrib) {
  DealReview& r = g.LastDeal;
  ReviewedCount count;
  count.Whose = side;
  count.Crib = isCrib;
  count.Fifteens = counted.Fifteens;
  count.Pairs = counted.Pairs;
  count.Runs = counted.Runs;
  count.Flush = counted.Flush;
  count.HisKnob = counted.HisKnob;
  r.Counts.push_back(count);
  Update(g);
}

Reaction ReviewListener::BeforeStep(const DealEngine& engine, DealStep step) {
  // A count a side claims is noted as it is asked for.
  if (!engine.AwaitsClaim()) return Reaction::kWentOn;
  const bool isCrib = step == DealStep::kCountCrib;
  // Only the non-dealer's count belongs to the other side; the dealer owns both remaining counts,
  // hand and crib.
  const Side side = step == DealStep::kCountPone ? Opponent(engine.Dealer()) : engine.Dealer();
  ReviewCount(g_, engine.PartsToCount(), side, isCrib);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnDealt(const DealEngine&, const DealtEvent&) {
  StartReview(g_);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnLaidAway(const DealEngine&, const LayAwayEvent& laid) {
  // The discard is one choice of two cards, so it is noted once, at the second.
  if (laid.By == kPerson && laid.Number == kCribDiscards) NoteDiscard(g_);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnTurnUp(const DealEngine&, const TurnUpEvent& turnUp) {
  ReviewHeels(g_, turnUp.Heels);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnLaid(const DealEngine&, Side side, const LayEvent& laid) {
  ReviewLaid(g_, laid, side);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnSeriesEnd(const DealEngine&, const ScoreEvent& end) {
  ReviewSeriesEnd(g_, end);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnCounted(const DealEngine&, Side side, bool isCrib,
                                   const ScoreEvent& counted) {
  ReviewCount(g_, counted.Parts, side, isCrib);
  return Reaction::kWentOn;
}

Reaction ReviewListener::OnClaimed(const DealEngine&, bool, const ClaimedCount& claimed) {
  ReviewClaim(g_, claimed.Own.Points);
  return Reaction::kWentOn;
}

void ReviewClaim(Game& g, int claimed) {
  DealReview& r = g.LastDeal;
  // The last count is the one BeforeStep noted when the claim was asked for.
  if (!r.Counts.empty()) r.Counts.back().Claimed = claimed;
  // The chance after the deal counts what the claim and muggins pegged.
  Update(g);
}

}  // namespace pegwarren

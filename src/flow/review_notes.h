// The notes the coach's review of a deal is made of, taken from the deal
// engine's events as the deal is played: the scores and dealer as it
// begins, each card laid and what it scored, the end of each series, the
// counts with their parts, and the person's choices against the best. The
// review shows them from the count-up until the next deal is dealt.
#pragma once

#include "rules/deal_engine.h"
#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

// A new game: no deal to review.
void ForgetReview(Game& g);
// The deal begins (its dealer known, nothing dealt yet).
void StartReview(Game& g);
// The turn-up, with his heels for the dealer when it is a jack.
void ReviewHeels(Game& g, const ScoreEvent& turnUp);
// The side laid a card.
void ReviewLaid(Game& g, const LayEvent& laid, Side side);
// The series ended on the last card laid: 31 or the last card.
void ReviewSeriesEnd(Game& g, const ScoreEvent& end);
// The side's hand (or its crib) was counted: its true count's parts, also
// where the person is yet to claim it.
void ReviewCount(Game& g, const ScoreParts& counted, Side side, bool isCrib);
// The person claimed `claimed` for the count just noted, and the claim
// (with any muggins) is pegged.
void ReviewClaim(Game& g, int claimed);

// The review and the coach's notes of the person's choices, kept from the
// deal's events as they come.
class ReviewListener final : public DealListener {
 public:
  explicit ReviewListener(Game& g) : g_(g) {}
  Reaction BeforeStep(const DealEngine& engine, DealStep step) override;
  Reaction OnDealt(const DealEngine& engine, const DealtEvent& dealt) override;
  Reaction OnLaidAway(const DealEngine& engine, const LayAwayEvent& laid) override;
  Reaction OnTurnUp(const DealEngine& engine, const TurnUpEvent& turnUp) override;
  Reaction OnLaid(const DealEngine& engine, Side side, const LayEvent& laid) override;
  Reaction OnSeriesEnd(const DealEngine& engine, const ScoreEvent& end) override;
  Reaction OnCounted(const DealEngine& engine, Side side, bool isCrib,
                     const ScoreEvent& counted) override;
  Reaction OnClaimed(const DealEngine& engine, bool isCrib, const ClaimedCount& claimed) override;

 private:
  Game& g_;
};

}  // namespace pegwarren

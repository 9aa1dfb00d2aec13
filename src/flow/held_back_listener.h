// A listener told of the game's events only once it may be: the other
// terminal while a game kept is made again is told nothing until the game
// stands where it was left.
#pragma once

#include <functional>

#include "rules/seat.h"

namespace pegwarren {

class HeldBackListener final : public DealListener {
 public:
  // `mayTell` is asked at every event; `inner` hears those it allows.
  HeldBackListener(DealListener& inner, std::function<bool(const DealEngine&)> mayTell)
      : inner_(inner), may_tell_(std::move(mayTell)) {}
  Reaction BeforeStep(const DealEngine& e, DealStep step) override;
  Reaction OnCut(const DealEngine& e, const CutEvent& event) override;
  Reaction OnCutSettled(const DealEngine& e, const CutEvent& event) override;
  Reaction OnDealStarted(const DealEngine& e, const DealStartEvent& event) override;
  Reaction OnDealt(const DealEngine& e, const DealtEvent& event) override;
  Reaction OnLaidAway(const DealEngine& e, const LayAwayEvent& event) override;
  Reaction OnTurnUp(const DealEngine& e, const TurnUpEvent& event) override;
  Reaction OnLaid(const DealEngine& e, Side side, const LayEvent& event) override;
  Reaction OnGo(const DealEngine& e, const GoEvent& event) override;
  Reaction OnSeriesEnd(const DealEngine& e, const ScoreEvent& event) override;
  Reaction OnSeriesCleared(const DealEngine& e, const SeriesClearedEvent& event) override;
  Reaction OnCounted(const DealEngine& e, Side side, bool isCrib, const ScoreEvent& event) override;
  Reaction OnClaimed(const DealEngine& e, bool isCrib, const ClaimedCount& event) override;
  Reaction OnGameOver(const DealEngine& e) override;

 private:
  template <typename F>
  Reaction Tell(const DealEngine& e, F tell) {
    return may_tell_(e) ? tell() : Reaction::kWentOn;
  }
  DealListener& inner_;
  std::function<bool(const DealEngine&)> may_tell_;
};

}  // namespace pegwarren

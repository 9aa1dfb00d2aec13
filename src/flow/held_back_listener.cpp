/*
 * Asks may_tell_ at each event and passes the event to inner_ only on a yes. A refused event is
 * dropped, not stored for later, and answered with kWentOn so that the game runs on. An event
 * without an override here would end in DealListener's default and not reach inner_.
 */
#include "flow/held_back_listener.h"

namespace pegwarren {

Reaction HeldBackListener::BeforeStep(const DealEngine& e, DealStep step) {
  // The lambda puts off the inner call until the check has passed. It may capture by reference
  // because Tell runs it before returning and keeps no copy; the inner listener's reaction comes
  // back unchanged.
  return Tell(e, [&] { return inner_.BeforeStep(e, step); });
}
Reaction HeldBackListener::OnCut(const DealEngine& e, const CutEvent& event) {
  return Tell(e, [&] { return inner_.OnCut(e, event); });
}
Reaction HeldBackListener::OnCutSettled(const DealEngine& e, const CutEvent& event) {
  return Tell(e, [&] { return inner_.OnCutSettled(e, event); });
}
Reaction HeldBackListener::OnDealStarted(const DealEngine& e, const DealStartEvent& event) {
  return Tell(e, [&] { return inner_.OnDealStarted(e, event); });
}
Reaction HeldBackListener::OnDealt(const DealEngine& e, const DealtEvent& event) {
  return Tell(e, [&] { return inner_.OnDealt(e, event); });
}
Reaction HeldBackListener::OnLaidAway(const DealEngine& e, const LayAwayEvent& event) {
  return Tell(e, [&] { return inner_.OnLaidAway(e, event); });
}
Reaction HeldBackListener::OnTurnUp(const DealEngine& e, const TurnUpEvent& event) {
  return Tell(e, [&] { return inner_.OnTurnUp(e, event); });
}
Reaction HeldBackListener::OnLaid(const DealEngine& e, Side side, const LayEvent& event) {
  return Tell(e, [&] { return inner_.OnLaid(e, side, event); });
}
Reaction HeldBackListener::OnGo(const DealEngine& e, const GoEvent& event) {
  return Tell(e, [&] { return inner_.OnGo(e, event); });
}
Reaction HeldBackListener::OnSeriesEnd(const DealEngine& e, const ScoreEvent& event) {
  return Tell(e, [&] { return inner_.OnSeriesEnd(e, event); });
}
Reaction HeldBackListener::OnSeriesCleared(const DealEngine& e, const SeriesClearedEvent& event) {
  return Tell(e, [&] { return inner_.OnSeriesCleared(e, event); });
}
Reaction HeldBackListener::OnCounted(const DealEngine& e, Side side, bool isCrib,
                                     const ScoreEvent& event) {
  return Tell(e, [&] { return inner_.OnCounted(e, side, isCrib, event); });
}
Reaction HeldBackListener::OnClaimed(const DealEngine& e, bool isCrib, const ClaimedCount& event) {
  return Tell(e, [&] { return inner_.OnClaimed(e, isCrib, event); });
}
// In a friend's game the check can first turn true with the engine over: a kept game that had
// already ended has no further choice at which to catch up.
Reaction HeldBackListener::OnGameOver(const DealEngine& e) {
  return Tell(e, [&] { return inner_.OnGameOver(e); });
}

}  // namespace pegwarren

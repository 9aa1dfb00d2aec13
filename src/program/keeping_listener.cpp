/*
 * Hands the keeper a fresh snapshot of the game after each choice the engine reports, then shows
 * any trouble in keeping it.
 */
#include "program/keeping_listener.h"

#include "program/game_keeping.h"
#include "program/keeping_notice.h"

namespace pegwarren {

void GameKeeping::Keep(const DecisionLog& decisions, const GivenAway& given) {
  KeptGame kept = KeptGameOf(g_, seed_, decisions, given);
  kept.Table = table_;
  keeper_.Keep(kept);
  TellKeepingTrouble(g_, keeper_);
}

Reaction GameKeeping::OnLaidAway(const DealEngine& e, const LayAwayEvent& laid) {
  // A discard's two cards are kept together.
  if (laid.Number == kCribDiscards) KeepNow(e);
  return Reaction::kWentOn;
}

Reaction GameKeeping::KeepNow(const DealEngine& e) {
  // During a replay the engine's log is still shorter than the kept one; writing it would drop the
  // choices not yet made again.
  if (!replay_.Replaying()) Keep(e.State().Log, g_.LastDeal.GivenBefore);
  return Reaction::kWentOn;
}

}  // namespace pegwarren

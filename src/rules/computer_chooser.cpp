/*
 * Sends each choice of the computer to the classic rules or to the expert, by the kind of
 * opponent. Both choices read the engine's cards and return slots without moving the game on; the
 * one change they make is the seed drawn for the expert's search.
 */
#include "rules/computer_chooser.h"

#include "rules/classic_play.h"
#include "rules/discard_choice.h"
#include "rules/expert.h"
#include "rules/hand_count.h"

namespace pegwarren {

std::pair<int, int> ComputerDiscard(OpponentKind kind, const CardRow& six, bool ownCrib) {
  if (kind == OpponentKind::kExpert) return ExpertDiscard(six, ownCrib);
  return EvaluateSplits(six, ownCrib, [](CardRow& cards, int n) {
    return CountCards(cards, n, /*withTurnUp=*/false, /*isCrib=*/false).Total();
  });
}

std::pair<int, int> ComputerChooser::LayAway(DealEngine& engine, Side side) {
  return ComputerDiscard(kind_, engine.Hand(side), engine.Dealer() == side);
}

int ComputerChooser::Lay(DealEngine& engine, Side side) {
  const Unplayed& cards = engine.UnplayedOf(side);
  const DealState& s = engine.State();
  if (kind_ == OpponentKind::kClassic) {
    return s.Play.PileCount == 0 ? ClassicLead(cards)
                                 : ClassicReply(cards, s.Play.OnPile, s.Play.PileCount).Slot;
  }
  // A reply with one card that fits plays it without a thought, and draws
  // no seed.
  if (s.Play.PileCount > 0) {
    std::array<int, 5> slots{};
    if (PlayableSlots(cards, engine.PipCount(), slots) == 1) return slots[1];
  }
  // The engine logs this seed ahead of the card it leads to, so a replay draws at the same point
  // and the random stream stays in step.
  const int seed = engine.DrawSeed(side);
  return ExpertPlay(engine.ViewFor(side), static_cast<std::uint64_t>(seed));
}

}  // namespace pegwarren

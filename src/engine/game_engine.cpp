/*
 * Ties a game's DealEngine to the random source it draws from, and lets other code read the
 * engine's state. The accessors copy no cards: their references point into the engine's own state.
 * ReplayGame rebuilds a game on a second engine over the same source and hands the result over
 * only when the whole replay succeeds.
 */
#include "engine/game_engine.h"

#include "rules/game_loop.h"

namespace pegwarren {

EngineSlot::EngineSlot(Console& console)
    : Random(std::make_unique<ConsoleRandom>(console)),
      Engine(std::make_unique<DealEngine>(*Random)) {}

// The copy's engine is built on the copy's own source, so it doesn't depend on the other slot's
// lifetime. Both sources still call the same Console, so a draw through either advances one shared
// stream.
EngineSlot::EngineSlot(const EngineSlot& other)
    : Random(std::make_unique<ConsoleRandom>(static_cast<const ConsoleRandom&>(*other.Random))),
      Engine(std::make_unique<DealEngine>(*Random)) {
  Engine->Restore(other.Engine->State());
}

EngineSlot::~EngineSlot() = default;

DealEngine& Engine(Game& g) {
  return *g.Deal.Engine;
}
const DealEngine& Engine(const Game& g) {
  return *g.Deal.Engine;
}
const DecisionLog& Log(const Game& g) {
  return g.Deal.Engine->State().Log;
}

const Pile& PlayPile(const Game& g) {
  return Engine(g).State().Play.OnPile;
}
int PileCount(const Game& g) {
  return Engine(g).State().Play.PileCount;
}
const Unplayed& PlayerUnplayed(const Game& g) {
  return Engine(g).UnplayedOf(kPerson);
}
const Unplayed& ComputerUnplayed(const Game& g) {
  return Engine(g).UnplayedOf(kComputer);
}
int PipCount(const Game& g) {
  return Engine(g).PipCount();
}
const Card& TurnUp(const Game& g) {
  return Engine(g).State().TurnUp;
}

// Before a game's first deal kStartDeal gives false; between later deals Deals is above 0, so it
// gives true.
bool DealerKnown(const DealEngine& engine) {
  const DealStep step = engine.Next();
  if (step == DealStep::kCut) return false;
  return step != DealStep::kStartDeal || engine.State().Stats.Deals > 0;
}

bool ReplayGame(Game& g, const DecisionLog& log, std::size_t count) {
  if (count > log.Decisions.size()) return false;
  DealEngine fresh(*g.Deal.Random);
  fresh.SetPersonClaims(g.Options.CountsOwnHands(), g.Options.Muggins);
  // The other side counts as in the game on the table: a guest at a table
  // may count its own cards, the computer never does.
  const DealState& now = g.Deal.Engine->State();
  fresh.SetClaims(kComputer, now.Claims[kComputer], now.Muggins[kComputer]);
  if (!ReplayDecisions(fresh, log, count)) return false;
  // Reached only after a full replay, so a failure leaves the old engine state in place.
  g.Deal.Engine->Restore(fresh.State());
  return true;
}

}  // namespace pegwarren

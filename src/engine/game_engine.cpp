#include "engine/game_engine.h"

namespace pegwarren {

EngineSlot::EngineSlot(Console& console)
    : random(std::make_unique<ConsoleRandom>(console)),
      engine(std::make_unique<DealEngine>(*random)) {}

EngineSlot::EngineSlot(const EngineSlot& other)
    : random(std::make_unique<ConsoleRandom>(static_cast<const ConsoleRandom&>(*other.random))),
      engine(std::make_unique<DealEngine>(*random)) {
  engine->Restore(other.engine->State());
}

EngineSlot::~EngineSlot() = default;

DealEngine& Engine(Game& g) {
  return *g.Deal.engine;
}
const DealEngine& Engine(const Game& g) {
  return *g.Deal.engine;
}
const DecisionLog& Log(const Game& g) {
  return g.Deal.engine->State().log;
}

const Pile& PlayPile(const Game& g) {
  return Engine(g).State().Play.pile;
}
int PileCount(const Game& g) {
  return Engine(g).State().Play.pileCount;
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
  return Engine(g).State().turnUp;
}

bool ReplayGame(Game& g, const DecisionLog& log, std::size_t count) {
  if (count > log.decisions.size()) return false;
  DealEngine fresh(*g.Deal.random);
  fresh.SetPersonClaims(g.Options.CountsOwnHands(), g.Options.muggins);
  if (!ReplayDecisions(fresh, log, count)) return false;
  g.Deal.engine->Restore(fresh.State());
  return true;
}

}  // namespace pegwarren

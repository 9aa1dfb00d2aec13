// The game's deal engine: every real game keeps its cards, its scores and
// the log of every decision in one DealEngine, whose random numbers come
// from the game's console, so a seeded game deals as it always did.
#pragma once

#include "rules/deal_engine.h"
#include "rules/random_source.h"
#include "state/game.h"

namespace pegwarren {

// The console's own random numbers as the engine's source.
class ConsoleRandom final : public RandomSource {
 public:
  explicit ConsoleRandom(Console& console) : console_(console) {}
  int Below(int n) override { return console_.Random(n); }

 private:
  Console& console_;
};

DealEngine& Engine(Game& g);
const DealEngine& Engine(const Game& g);
// Every decision of the game on the table since its cut, in order: with
// the game's seed, enough to rebuild it (ReplayDecisions).
const DecisionLog& Log(const Game& g);
// Rebuilds the game's engine from the first `count` decisions of `log`,
// drawing from the game's own random source, which the caller has set back
// to the start of that game's stream (its seed); the source then stands
// where the game left it after them, so play goes on from there. This is
// how a game's state is rebuilt from its log. False when the log does not
// fit the game; the engine is then as it was.
bool ReplayGame(Game& g, const DecisionLog& log, std::size_t count);

// The play as the engine holds it, for the card table and the dialogues:
// the pile of the current series (slots 1..8), how many cards it holds,
// each side's cards not yet played (slots 1..4) and the count.
const Pile& PlayPile(const Game& g);
int PileCount(const Game& g);
const Unplayed& PlayerUnplayed(const Game& g);
const Unplayed& ComputerUnplayed(const Game& g);
int PipCount(const Game& g);
// The first deal of the game has begun, so the engine's dealer is its
// dealer (from the cut until then the higher cut): the status line names
// no dealer before.
bool DealerKnown(const DealEngine& engine);
// The card turned up for the deal (the last deal's until the next is dealt).
const Card& TurnUp(const Game& g);

}  // namespace pegwarren

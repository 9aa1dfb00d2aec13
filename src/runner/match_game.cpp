// One game between two computer players on the deal engine: the same cut,
// deal, play and counts as the game people play, a player at each side.
#include "runner/match_game.h"

#include "rules/deal_engine.h"
#include "rules/game_loop.h"
#include "rules/random_source.h"

namespace pegwarren::runner {

namespace {

// One side's player behind the engine's questions.
class SideChooser final : public Chooser {
 public:
  SideChooser(PlayerKind kind, std::uint64_t seed, ExpertDecisions* log)
      : kind_(kind), random_(seed), log_(kind == PlayerKind::Expert ? log : nullptr) {}

  std::pair<int, int> LayAway(DealEngine& engine, Side side) override {
    const CardRow& six = engine.Hand(side);
    const bool ownCrib = engine.Dealer() == side;
    if (log_ != nullptr) log_->Discards.emplace_back(six, ownCrib);
    return ChooseDiscard(kind_, six, ownCrib, random_);
  }

  int Lay(DealEngine& engine, Side side) override {
    const ExpertPlayView view = engine.ViewFor(side);
    if (log_ != nullptr) log_->Plays.push_back(view);
    return ChooseCard(kind_, view, random_);
  }

 private:
  PlayerKind kind_;
  SeededRandom random_;
  ExpertDecisions* log_;
};

SidePoints PointsOf(const GameStats& stats, Side side) {
  SidePoints points;
  points.Play = stats.Play[side];
  points.Hand = stats.Hands[side];
  points.Crib = stats.Cribs[side];
  points.Heels = stats.Heels[side];
  return points;
}

// The engine at the start of a game, or at `start` (no cut: the scores as
// given, and the deal about to pass to the side that deals first).
void SetUp(DealEngine& engine, const GameStart* start) {
  engine.NewGame();
  if (start == nullptr) return;
  DealState state = engine.State();
  for (Side side : kBothSides) state.Scores[side] = start->Scores[side];
  state.Dealer = Opponent(start->Dealer);
  state.Step = DealStep::kStartDeal;
  engine.Restore(state);
}

}  // namespace

GameRecord PlayGame(const BySide<PlayerKind>& players, std::uint64_t cardSeed,
                    const BySide<std::uint64_t>& playerSeeds, ExpertDecisions* log,
                    const GameStart* start) {
  SeededSource cards(cardSeed);
  DealEngine engine(cards);
  SideChooser person(players[kPerson], playerSeeds[kPerson], log);
  SideChooser computer(players[kComputer], playerSeeds[kComputer], log);
  SetUp(engine, start);
  const GameEnd end = PlayToEnd(engine, person, computer);

  GameRecord record;
  const DealState& state = engine.State();
  for (Side side : kBothSides) {
    record.Scores[side] = engine.Score(side);
    record.Points[side] = PointsOf(state.Stats, side);
  }
  record.Winner = engine.Winner();
  record.Deals = state.Stats.Deals;
  record.Refused = end != GameEnd::kOver;
  if (record.Refused) record.Winner = kNoSide;
  return record;
}

std::vector<Pegged> PlayDeal(const BySide<PlayerKind>& players, std::uint64_t cardSeed,
                             const BySide<std::uint64_t>& playerSeeds, const GameStart& start) {
  SeededSource cards(cardSeed);
  DealEngine engine(cards);
  SideChooser person(players[kPerson], playerSeeds[kPerson], nullptr);
  SideChooser computer(players[kComputer], playerSeeds[kComputer], nullptr);
  SetUp(engine, &start);
  (void)engine.StartDeal();
  std::vector<Pegged> pegged;
  // Each step pegs for one side at most, so the scores' rises are the
  // scores in the order pegged.
  for (;;) {
    const DealStep step = engine.Next();
    if (step == DealStep::kGameOver || step == DealStep::kStartDeal) return pegged;
    const std::array<int, 3> before = engine.Scores();
    if (TakeStep(engine, person, computer) == GameEnd::kRefused) return pegged;
    for (Side side : kBothSides) {
      const int points = engine.Score(side) - before[side];
      if (points > 0) pegged.push_back({side, points});
    }
  }
}

}  // namespace pegwarren::runner

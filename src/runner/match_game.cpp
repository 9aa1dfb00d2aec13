// One game between two computer players on the deal engine: the same cut,
// deal, play and counts as the game people play, seat 0 in the person's
// place and seat 1 in the computer's.
#include "runner/match_game.h"

#include "rules/deal_engine.h"
#include "rules/random_source.h"

namespace pegwarren::runner {

namespace {

constexpr std::array<Side, 2> kSeatSide{kPerson, kComputer};

// One seat's player behind the engine's questions.
class SeatChooser final : public Chooser {
 public:
  SeatChooser(PlayerKind kind, std::uint64_t seed, ExpertDecisions* log)
      : kind_(kind), random_(seed), log_(kind == PlayerKind::Expert ? log : nullptr) {}

  std::pair<int, int> LayAway(DealEngine& engine, Side side) override {
    const CardRow& six = engine.Hand(side);
    const bool ownCrib = engine.Dealer() == side;
    if (log_ != nullptr) log_->discards.emplace_back(six, ownCrib);
    return ChooseDiscard(kind_, six, ownCrib, random_);
  }

  int Lay(DealEngine& engine, Side side) override {
    const ExpertPlayView view = engine.ViewFor(side);
    if (log_ != nullptr) log_->plays.push_back(view);
    return ChooseCard(kind_, view, random_);
  }

 private:
  PlayerKind kind_;
  SeededRandom random_;
  ExpertDecisions* log_;
};

SidePoints PointsOf(const GameStats& stats, Side side) {
  SidePoints points;
  points.play = stats.Play[side];
  points.hand = stats.Hands[side];
  points.crib = stats.Cribs[side];
  points.heels = stats.Heels[side];
  return points;
}

}  // namespace

GameRecord PlayGame(const std::array<PlayerKind, 2>& seats, std::uint64_t cardSeed,
                    const std::array<std::uint64_t, 2>& playerSeeds, ExpertDecisions* log,
                    const GameStart* start) {
  SeededSource cards(cardSeed);
  DealEngine engine(cards);
  SeatChooser seat0(seats[0], playerSeeds[0], log), seat1(seats[1], playerSeeds[1], log);
  engine.NewGame();
  if (start != nullptr) {
    // No cut: the scores as given, and the deal about to pass to the seat
    // that deals first.
    DealState state = engine.State();
    for (int seat = 0; seat < 2; ++seat) state.scores[kSeatSide[seat]] = start->scores[seat];
    state.dealer = Opponent(kSeatSide[start->dealer]);
    state.step = DealStep::kStartDeal;
    engine.Restore(state);
  }
  PlayToEnd(engine, seat0, seat1);

  GameRecord record;
  const DealState& state = engine.State();
  for (int seat = 0; seat < 2; ++seat) {
    const Side side = kSeatSide[seat];
    record.scores[seat] = engine.Score(side);
    record.points[seat] = PointsOf(state.stats, side);
    if (engine.Winner() == side) record.winner = seat;
  }
  record.deals = state.stats.Deals;
  return record;
}

}  // namespace pegwarren::runner

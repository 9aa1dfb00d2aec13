// The two sides of the table as the game loop sees them: a seat answers
// for its side when the rules ask that side to choose, and a listener is
// told of everything the engine did. Both may end the game where it stands
// (the person quits, or takes a choice back), which they say by a
// Reaction; the loop then stops at once.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "rules/deal_engine.h"

namespace pegwarren {

// What a seat or a listener wants of the loop after its turn.
enum class Reaction {
  kWentOn,    // carry on
  kQuit,      // the game is left where it stands
  kTakeBack,  // the person's last choice is to be taken back
};

// A seat's answer: the choice, or why there is none.
template <typename T>
struct SeatAnswer {
  std::optional<T> Chosen;
  Reaction Why = Reaction::kWentOn;

  static SeatAnswer Of(T chosen) { return {std::move(chosen), Reaction::kWentOn}; }
  static SeatAnswer Stop(Reaction why) { return {std::nullopt, why}; }
};

// A card to lay, or go (a slot of 0).
struct PlayChoice {
  int Slot = 0;
  bool Go() const { return Slot == 0; }
};

// Answers for one side. The engine is the whole game; a seat reads of it
// only what its side may see (its own hand, the pile, the turn-up, the
// scores), as the engine's view for that side gives it.
class Seat {
 public:
  virtual ~Seat() = default;
  // The slots (first < second) of the two cards laid away from the six.
  virtual SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) = 0;
  // A card that keeps the count at 31 or below, or go when none does.
  virtual SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) = 0;
  // The points claimed for the count the engine asks for now, where the
  // side counts its own cards; no more than the cards make.
  virtual SeatAnswer<int> Claim(DealEngine& engine, Side side) = 0;
};

// Told of every step the engine takes, after it took it. Each returns what
// the loop is to do next; a listener that only watches goes on.
class DealListener {
 public:
  virtual ~DealListener() = default;
  // The loop is about to take this step (a count's cards can be laid out
  // before the count, a claim asked for).
  virtual Reaction BeforeStep(const DealEngine&, DealStep) { return Reaction::kWentOn; }
  // The cut drawn, then the higher card made dealer (the deal passes at
  // its start, so the lower cut deals first).
  virtual Reaction OnCut(const DealEngine&, const CutEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnCutSettled(const DealEngine&, const CutEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnDealStarted(const DealEngine&, const DealStartEvent&) {
    return Reaction::kWentOn;
  }
  virtual Reaction OnDealt(const DealEngine&, const DealtEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnLaidAway(const DealEngine&, const LayAwayEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnTurnUp(const DealEngine&, const TurnUpEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnLaid(const DealEngine&, Side, const LayEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnGo(const DealEngine&, const GoEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnSeriesEnd(const DealEngine&, const ScoreEvent&) { return Reaction::kWentOn; }
  virtual Reaction OnSeriesCleared(const DealEngine&, const SeriesClearedEvent&) {
    return Reaction::kWentOn;
  }
  // A hand (isCrib false) or the crib counted by the rules.
  virtual Reaction OnCounted(const DealEngine&, Side, bool /*isCrib*/, const ScoreEvent&) {
    return Reaction::kWentOn;
  }
  // A count the side claimed itself, with muggins for what it missed.
  virtual Reaction OnClaimed(const DealEngine&, bool /*isCrib*/, const ClaimedCount&) {
    return Reaction::kWentOn;
  }
  // A side has reached 121.
  virtual Reaction OnGameOver(const DealEngine&) { return Reaction::kWentOn; }
};

// Listeners in turn: the first that does not go on ends the turn.
class ListenerChain final : public DealListener {
 public:
  explicit ListenerChain(std::initializer_list<DealListener*> listeners) : all_(listeners) {}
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
  Reaction Each(F tell);
  std::vector<DealListener*> all_;
};

}  // namespace pegwarren

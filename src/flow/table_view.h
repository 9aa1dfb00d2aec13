// The game on the screen, drawn from the deal engine's events: the card
// table, the pile, the score table and the pegs, the announcements with
// their pauses and tones, and the waits at which the person reads them.
// A wait's F10 ends the game where it stands.
#pragma once

#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

class TableView final : public DealListener {
 public:
  // `leaving`: the person has asked to leave, and the status line says so
  // where it is drawn again.
  explicit TableView(Game& g, bool leaving = false) : g_(g), leaving_(leaving) {}
  Reaction BeforeStep(const DealEngine& engine, DealStep step) override;
  Reaction OnCut(const DealEngine& engine, const CutEvent& cut) override;
  Reaction OnCutSettled(const DealEngine& engine, const CutEvent& cut) override;
  Reaction OnDealStarted(const DealEngine& engine, const DealStartEvent& started) override;
  Reaction OnDealt(const DealEngine& engine, const DealtEvent& dealt) override;
  Reaction OnLaidAway(const DealEngine& engine, const LayAwayEvent& laid) override;
  Reaction OnTurnUp(const DealEngine& engine, const TurnUpEvent& turnUp) override;
  Reaction OnLaid(const DealEngine& engine, Side side, const LayEvent& laid) override;
  Reaction OnGo(const DealEngine& engine, const GoEvent& go) override;
  Reaction OnSeriesEnd(const DealEngine& engine, const ScoreEvent& end) override;
  Reaction OnSeriesCleared(const DealEngine& engine, const SeriesClearedEvent& cleared) override;
  Reaction OnCounted(const DealEngine& engine, Side side, bool isCrib,
                     const ScoreEvent& counted) override;
  Reaction OnClaimed(const DealEngine& engine, bool isCrib, const ClaimedCount& claimed) override;

 private:
  // The pauses after a count, by whose it was.
  Reaction AfterCount(const DealEngine& engine, Side side, bool isCrib);
  Game& g_;
  bool leaving_;
};

// The board as the engine has it, drawn whole on a fresh game's screen: both
// sides' pegs and scores, and the status line.
void DrawBoardAsItStands(Game& g);

// The test for 121 has found a winner: the person looks at the board.
[[nodiscard]] Reaction GameOverWait(Game& g);

}  // namespace pegwarren

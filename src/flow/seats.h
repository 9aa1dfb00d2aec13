// The seats of the game on this terminal: the person at the keyboard (the
// dialogues, or a kept log while a game is begun again), and the computer
// (the chooser of the opponent the person plays).
#pragma once

#include <optional>

#include "engine/kept_replay.h"
#include "rules/computer_chooser.h"
#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

// The person at this terminal. While `replay` has decisions left, the
// person's choices come from it, and the screen shows what the dialogues
// would have shown; at the first choice past it the screen is shown again
// and the dialogues ask.
class TerminalSeat final : public Seat {
 public:
  TerminalSeat(Game& g, const KeptReplay* replay) : g_(g), replay_(replay) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override;

 private:
  bool Replaying();
  Game& g_;
  const KeptReplay* replay_;
};

// The other side's choice from the log while `replay` has decisions left
// (a seed kept before a card is drawn again); nullopt once it has none, for
// the side's own seat to choose.
std::optional<SeatAnswer<std::pair<int, int>>> KeptDiscards(const KeptReplay* replay,
                                                            DealEngine& engine, Side side);
std::optional<SeatAnswer<PlayChoice>> KeptCard(const KeptReplay* replay, DealEngine& engine,
                                               Side side);
std::optional<SeatAnswer<int>> KeptClaim(const KeptReplay* replay);

// The computer, playing the opponent the person chose. While `replay` has
// decisions left (and holds the seeds the computer drew), its choices come
// from the log, so a game begun again does not think them over again.
class ComputerSeat final : public Seat {
 public:
  // The coach values its choices for the game's figures, as the person's.
  ComputerSeat(Game& g, const KeptReplay* replay = nullptr)
      : g_(g), chooser_(g.Options.Opponent), seat_(chooser_), replay_(replay) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override {
    return seat_.Claim(engine, side);
  }

 private:
  SeatAnswer<std::pair<int, int>> ChosenAway(DealEngine& engine, Side side);
  SeatAnswer<PlayChoice> ChosenCard(DealEngine& engine, Side side);
  Game& g_;
  ComputerChooser chooser_;
  ChooserSeat seat_;
  const KeptReplay* replay_;
};

}  // namespace pegwarren

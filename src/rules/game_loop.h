// The one loop that runs a game on the deal engine: it asks the engine
// what comes next, takes every step that needs no choice, asks the seat of
// the side to act for each choice, applies it, and tells the listener what
// happened. The game on the screen and the match runner both play through
// it, so the order of a deal is written once, in the engine.
#pragma once

#include <functional>

#include "rules/seat.h"
#include "state/by_side.h"

namespace pegwarren {

enum class GameEnd {
  kOver,      // a side has reached 121 (the listener was told)
  kQuit,      // a seat or the listener left the game where it stands
  kTakeBack,  // a seat or the listener asked to take the person's last choice back
  kRefused,   // a seat chose what the rules refuse: nothing of it was applied
  kStopped,   // the caller's stop was reached
};

// Where a caller wants the loop to stop before the game is over (a test
// plays one stage of a deal); empty for never.
using StopAt = std::function<bool(const DealEngine&)>;

// Plays the game on from where the engine stands until one of the ends.
GameEnd RunGame(DealEngine& engine, const BySide<Seat*>& seats, DealListener& listener,
                const StopAt& until = {});

// A computer player's choices, asked only where it has one to make.
class Chooser {
 public:
  virtual ~Chooser() = default;
  // The slots (first < second) of the two cards laid away from the six.
  virtual std::pair<int, int> LayAway(DealEngine& engine, Side side) = 0;
  // The slot of the card to lay; asked only when one fits.
  virtual int Lay(DealEngine& engine, Side side) = 0;
};

// The seat of a computer player: it says go when no card fits and claims
// a count of its own at what the cards make.
class ChooserSeat final : public Seat {
 public:
  explicit ChooserSeat(Chooser& chooser) : chooser_(chooser) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override;

 private:
  Chooser& chooser_;
};

// Takes the one next step of the game, a step of the rules or one
// chooser's choice, told to nobody; nothing once the game is over.
GameEnd TakeStep(DealEngine& engine, Chooser& person, Chooser& computer);
// Two computer players play the game on to its end, told to nobody.
GameEnd PlayToEnd(DealEngine& engine, Chooser& person, Chooser& computer);

// Takes the steps that need no choice until one does (or the game is
// over), telling nobody.
void AdvanceToChoice(DealEngine& engine);

// Replays the first `count` decisions of `log` onto `fresh`, an engine at
// the start of the game's random stream: rebuilds the state right after
// the last of them. False when the log does not fit the game (a card not
// held, a seed the source did not give).
bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log, std::size_t count);
bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log);

}  // namespace pegwarren

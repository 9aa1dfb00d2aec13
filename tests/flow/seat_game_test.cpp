// A whole game with a scripted seat answering for the person through the
// seat interface, as a person at another terminal would: the game on this
// screen asks it for every choice of the person's and for nothing else,
// and applies only what the rules allow.
#include <gtest/gtest.h>

#include "engine/game_engine.h"
#include "flow/match.h"
#include "rules/play_step.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Lays away the first two cards, plays the first card that fits, claims
// every count right; or, from `refuseAt` on, a card it does not hold.
class ScriptedSeat final : public Seat {
 public:
  explicit ScriptedSeat(int refuseAt = -1) : refuse_at_(refuseAt) {}

  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override {
    Asked(engine, side, DealStep::kLayAway);
    return SeatAnswer<std::pair<int, int>>::Of({1, 2});
  }
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override {
    Asked(engine, side, DealStep::kPlay);
    const Unplayed& cards = engine.UnplayedOf(side);
    if (asked_ > refuse_at_ && refuse_at_ >= 0) {
      for (int slot = 1; slot <= kHandCards; ++slot)
        if (cards[slot].IsBlank()) return SeatAnswer<PlayChoice>::Of({slot});
      return SeatAnswer<PlayChoice>::Of({kHandCards + 1});
    }
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (Playable(cards[slot], engine.PipCount())) return SeatAnswer<PlayChoice>::Of({slot});
    return SeatAnswer<PlayChoice>::Of({});  // go
  }
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override {
    Asked(engine, side, engine.Next());
    return SeatAnswer<int>::Of(engine.PartsToCount().Total());
  }

  int Asked() const { return asked_; }
  bool AskedForOthers() const { return asked_for_others_; }

 private:
  void Asked(const DealEngine& engine, Side side, DealStep step) {
    ++asked_;
    if (side != kPerson || engine.Next() != step) asked_for_others_ = true;
    if (step != DealStep::kLayAway && step != DealStep::kPlay && !engine.AwaitsClaim())
      asked_for_others_ = true;
  }
  int refuse_at_;
  int asked_ = 0;
  bool asked_for_others_ = false;
};

int PersonsDecisions(const DecisionLog& log) {
  int n = 0;
  for (const Decision& d : log.Decisions) n += d.By == kPerson;
  return n;
}

TEST(SeatGame, AScriptedSeatPlaysAWholeGameForThePerson) {
  for (const GameOptions& options : {GameOptions{}, GameOptions{OpponentKind::kExpert, true},
                                     GameOptions{.CountYourself = true, .Muggins = true}}) {
    Harness h(7, options);
    NewGame(h.State);
    h.Console.SetQuiet(true);  // every wait of the screen passes at once
    ScriptedSeat seat;
    EXPECT_EQ(PlayOn(h.State, &seat), GameEnd::kOver);
    const DealEngine& engine = Engine(h.State);
    EXPECT_TRUE(engine.Over());
    EXPECT_FALSE(seat.AskedForOthers());
    // Each of its answers is in the log: two cards a deal, a card or a go
    // each time, a claim a count.
    EXPECT_EQ(PersonsDecisions(engine.State().Log), seat.Asked() + engine.State().Stats.Deals);
    // What the screen shows is the engine's: the scores beside the board.
    for (const Side side : kBothSides) {
      const int row = side == kPerson ? 3 : 4;
      EXPECT_EQ(std::stoi(h.Console.Text(2, row, 4)), engine.Score(side));
    }
  }
}

TEST(SeatGame, ACardTheRulesRefuseStopsTheGameAndChangesNothing) {
  Harness h(7);
  NewGame(h.State);
  h.Console.SetQuiet(true);
  ScriptedSeat seat(/*refuseAt=*/3);
  EXPECT_EQ(PlayOn(h.State, &seat), GameEnd::kRefused);
  const DealState before = Engine(h.State).State();
  EXPECT_EQ(before.Step, DealStep::kPlay) << "it stops where the card was refused";
  EXPECT_EQ(PlayOn(h.State, &seat), GameEnd::kRefused) << "and refuses it again";
  EXPECT_EQ(Engine(h.State).State(), before);
}

}  // namespace
}  // namespace pegwarren

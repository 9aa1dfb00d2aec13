// The one game loop: it asks the seats only for their own side's choices,
// tells the listener every event in the order the engine made it, stops
// where a seat asks, and applies nothing the rules refuse.
#include "rules/game_loop.h"

#include <gtest/gtest.h>

#include "rules/random_source.h"

namespace pegwarren {
namespace {

// The first cards that fit; or, once `refuseAfter` cards are laid, a slot
// that holds nothing.
class FirstCards final : public Chooser {
 public:
  // With the default of -1 no card is ever refused; a value of 0 would refuse from the first card
  // on.
  explicit FirstCards(int refuseAfter = -1) : refuse_after_(refuseAfter) {}
  std::pair<int, int> LayAway(DealEngine&, Side) override { return {1, 2}; }
  int Lay(DealEngine& engine, Side side) override {
    const Unplayed& cards = engine.UnplayedOf(side);
    // CardsPlayed counts the cards of both sides, so a limit of 3 takes effect at this side's
    // first turn with three or more on the table. Should no slot be blank yet, the search falls
    // through to the ordinary one below.
    if (refuse_after_ >= 0 && engine.State().Play.CardsPlayed >= refuse_after_) {
      for (int slot = 1; slot <= kHandCards; ++slot)
        if (cards[slot].IsBlank()) return slot;
    }
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (Playable(cards[slot], engine.PipCount())) return slot;
    // Slots start at 1, so 0 can only mean that no held card fits under the count.
    return 0;
  }

 private:
  int refuse_after_;
};

// Counts the events and checks each against the engine as it stands.
class Counting final : public DealListener {
 public:
  Reaction OnLaidAway(const DealEngine& e, const LayAwayEvent& laid) override {
    Check(laid.Accepted && e.State().LaidAwayCards[laid.By][laid.Number] == laid.Laid);
    return Next();
  }
  Reaction OnLaid(const DealEngine& e, Side side, const LayEvent& laid) override {
    const DealState& s = e.State();
    // The event comes after the engine has recorded the card, so the newest entry, at index
    // CardsPlayed, must already hold this card and its side.
    Check(laid.Accepted && s.Laid[s.Play.CardsPlayed] == laid.Laid &&
          s.LaidBy[s.Play.CardsPlayed] == side);
    return Next();
  }
  Reaction OnGo(const DealEngine&, const GoEvent& go) override {
    Check(go.Accepted);
    return Next();
  }
  Reaction OnClaimed(const DealEngine&, bool, const ClaimedCount& claimed) override {
    Check(claimed.Accepted);
    return Next();
  }
  Reaction OnGameOver(const DealEngine& e) override {
    // The end of the game does not go through Next(): it is no decision, and counting it would put
    // Decisions() one above the log.
    over_ = e.Over();
    return Reaction::kWentOn;
  }

  int Decisions() const { return decisions_; }
  bool AllRight() const { return all_right_; }
  bool Over() const { return over_; }
  // From then on the listener asks to leave.
  void LeaveAfter(int decisions) { leave_after_ = decisions; }

 private:
  // One failed check keeps the result false for the rest of the game, so a single look at the end
  // covers every event.
  void Check(bool right) { all_right_ = all_right_ && right; }
  Reaction Next() {
    ++decisions_;
    // The event is counted before the test, so LeaveAfter(7) quits on the seventh event itself,
    // not the eighth.
    return leave_after_ >= 0 && decisions_ >= leave_after_ ? Reaction::kQuit : Reaction::kWentOn;
  }
  int decisions_ = 0;
  int leave_after_ = -1;
  bool all_right_ = true;
  bool over_ = false;
};

int ChoicesIn(const DecisionLog& log) {
  int n = 0;
  // Each comparison adds 1 or 0. Seed entries share the log with the choices but are left out.
  for (const Decision& d : log.Decisions) n += d.Act != Decision::Kind::kSeed;
  return n;
}

TEST(GameLoop, TellsEveryChoiceInTheEnginesOrderToTheEnd) {
  for (const bool claims : {false, true}) {
    SeededSource cards(5);
    DealEngine engine(cards);
    engine.NewGame();
    // Both settings are run because claimed counts reach the listener through OnClaimed and must
    // match the log too.
    engine.SetPersonClaims(claims, false);
    FirstCards person, computer;
    ChooserSeat personSeat(person), computerSeat(computer);
    Counting listener;
    EXPECT_EQ(RunGame(engine, {&personSeat, &computerSeat}, listener), GameEnd::kOver);
    EXPECT_TRUE(listener.Over());
    EXPECT_TRUE(listener.AllRight());
    EXPECT_EQ(listener.Decisions(), ChoicesIn(engine.State().Log));
  }
}

TEST(GameLoop, StopsAtOnceWhereTheListenerLeaves) {
  SeededSource cards(5);
  DealEngine engine(cards);
  engine.NewGame();
  FirstCards person, computer;
  ChooserSeat personSeat(person), computerSeat(computer);
  Counting listener;
  listener.LeaveAfter(7);
  EXPECT_EQ(RunGame(engine, {&personSeat, &computerSeat}, listener), GameEnd::kQuit);
  EXPECT_EQ(ChoicesIn(engine.State().Log), 7) << "nothing after the event it left at";
}

TEST(GameLoop, ARefusedCardIsAFailedGameAndChangesNothing) {
  SeededSource cards(5);
  DealEngine engine(cards);
  engine.NewGame();
  FirstCards person(/*refuseAfter=*/3), computer;
  EXPECT_EQ(PlayToEnd(engine, person, computer), GameEnd::kRefused);
  // A copy, so that the second run has something to be held against. CardsPlayed still meets the
  // limit then, and the person refuses again at once.
  const DealState stopped = engine.State();
  EXPECT_EQ(stopped.Step, DealStep::kPlay);
  EXPECT_EQ(PlayToEnd(engine, person, computer), GameEnd::kRefused);
  EXPECT_EQ(engine.State(), stopped);
}

TEST(GameLoop, TakeStepTakesOneStep) {
  SeededSource cards(5);
  DealEngine engine(cards);
  engine.NewGame();
  FirstCards person, computer;
  EXPECT_EQ(engine.Next(), DealStep::kCut);
  // kStopped here means only that the step is done and the game is not over.
  EXPECT_EQ(TakeStep(engine, person, computer), GameEnd::kStopped);
  EXPECT_EQ(engine.Next(), DealStep::kStartDeal) << "the cut, settled";
  EXPECT_EQ(TakeStep(engine, person, computer), GameEnd::kStopped);
  EXPECT_EQ(engine.Next(), DealStep::kDeal);
}

}  // namespace
}  // namespace pegwarren

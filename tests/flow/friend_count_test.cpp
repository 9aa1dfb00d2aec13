// The count-up on the host's screen at a friend's table where the guest
// counts its own cards: its claim under the true total, the host's
// muggins on it told as the host's own, and a muggins that takes the host
// out ending the game before the crib.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "flow/match.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The guest's seat: asked for its claims alone, it says the next of its own.
class ClaimingGuest final : public Seat {
 public:
  explicit ClaimingGuest(std::vector<int> claims) : claims_(std::move(claims)) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine&, Side) override {
    return SeatAnswer<std::pair<int, int>>::Stop(Reaction::kQuit);
  }
  SeatAnswer<PlayChoice> Play(DealEngine&, Side) override {
    return SeatAnswer<PlayChoice>::Stop(Reaction::kQuit);
  }
  SeatAnswer<int> Claim(DealEngine&, Side) override {
    if (claims_.empty()) return SeatAnswer<int>::Stop(Reaction::kQuit);
    const int claim = claims_.front();
    claims_.erase(claims_.begin());
    return SeatAnswer<int>::Of(claim);
  }
  bool AllClaimed() const { return claims_.empty(); }

 private:
  std::vector<int> claims_;
};

struct Moment {
  std::array<std::string, 12> Message;  // lines 1..11 of the message area
  std::string Said;                     // the score table's claim
  std::array<int, 3> Scores{};
};

// The host's hand 2S 3H 4D 9C makes 6 with the 5D, the guest's 5S 5H TD JC
// 20, the crib AS 2D 7C KH 4.
class FriendCountTest : public ::testing::Test {
 protected:
  void Deal(bool guestDeals, std::array<int, 3> scores = {}) {
    h_.State.Options = GameOptions{};
    h_.State.Options.AgainstPerson = true;
    NewGame(h_.State);
    testing::SetComputerDeals(h_.State, guestDeals);
    testing::SetHand(h_.State, Side::kPerson, MakeRow("2S 3H 4D 9C"));
    testing::SetHand(h_.State, Side::kComputer, MakeRow("5S 5H TD JC"));
    testing::SetCrib(h_.State, MakeRow("AS 2D 7C KH"));
    testing::SetTurnUp(h_.State, Harness::C("5D"));
    testing::SetTurnedUp(h_.State, true);
    for (const Side side : kBothSides) testing::SetScore(h_.State, side, scores[side]);
    testing::SetEngineForCount(h_.State);
    Engine(h_.State).SetClaims(kComputer, true, /*muggins=*/true);
    h_.Console.BeforeEachStep([this](ScriptedConsole& c) {
      Moment m;
      for (int line = 1; line <= 11; ++line) m.Message[line] = Trim(c.Text(2, 8 + line, 23));
      m.Said = Trim(c.Text(63, 18, 16));
      m.Scores = Engine(h_.State).Scores();
      moments_.push_back(m);
    });
  }
  // The count-up as the host's game plays it, then the game-over wait
  // should a side be out.
  GameEnd CountUp(ClaimingGuest& guest) {
    TerminalSeat host(h_.State, nullptr);
    ReviewListener review(h_.State);
    TableView table(h_.State);
    ListenerChain listeners{&review, &table};
    const GameEnd end =
        RunGame(Engine(h_.State), {&host, &guest}, listeners,
                [](const DealEngine& e) { return e.Next() == DealStep::kStartDeal; });
    if (end == GameEnd::kOver) (void)GameOverWait(h_.State);
    return end;
  }
  std::vector<Moment> Pauses() const {
    std::vector<Moment> out;
    for (const Moment& m : moments_)
      if (m.Message[11] == "Press space") out.push_back(m);
    return out;
  }

  Harness h_;
  std::vector<Moment> moments_;
};

TEST_F(FriendCountTest, TheGuestsLowClaimIsShownAndTheHostTakesWhatItMissed) {
  Deal(/*guestDeals=*/false);
  ClaimingGuest guest({17});
  for (const char key : std::string("    ")) h_.Console.Key(key);
  EXPECT_EQ(CountUp(guest), GameEnd::kStopped);
  EXPECT_TRUE(guest.AllClaimed());
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Said, " Claimed    17");
  EXPECT_EQ(p[1].Message[5], "Muggins! You take 3");
  EXPECT_NE(p[1].Message[6], "") << "what was missed is named";
  EXPECT_EQ(p[1].Scores, (std::array<int, 3>{0, 3, 17}));
  EXPECT_EQ(p[2].Said, "") << "the host's hand is counted by the rules";
  EXPECT_EQ(Engine(h_.State).Scores(), (std::array<int, 3>{0, 3 + 6 + 4, 17}));
  EXPECT_EQ(Engine(h_.State).State().Stats.OwnCounts, 0) << "the tally is the host's own";
  EXPECT_EQ(h_.State.LastDeal.Counts.front().Claimed, 17);
  EXPECT_TRUE(h_.Console.ScriptDone());
}

TEST_F(FriendCountTest, MugginsThatTakesTheHostOutOnTheGuestsDealEndsBeforeTheCrib) {
  Deal(/*guestDeals=*/true, {0, 110, 90});
  ClaimingGuest guest({15});  // of 20: the host takes 5, 116 + 5
  for (const char key : std::string("   ")) h_.Console.Key(key);
  EXPECT_EQ(CountUp(guest), GameEnd::kOver);
  EXPECT_EQ(Engine(h_.State).Winner(), kPerson);
  EXPECT_EQ(Engine(h_.State).Scores(), (std::array<int, 3>{0, 121, 105}))
      << "the guest's crib is not counted";
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 3U) << "no wait of its own between the muggins and the game's end";
  EXPECT_EQ(p[2].Message[5], "Muggins! You take 5");
  EXPECT_TRUE(h_.Console.ScriptDone());
}

}  // namespace
}  // namespace pegwarren

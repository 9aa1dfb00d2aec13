// The count-up of a game in which the person counts his own hand and crib:
// the claim asked at his counts only, pegged as the claims are judged, the
// claim shown under the true total, muggins for the computer, and the game
// ending when a count takes a side to 121.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/match.h"
#include "input/claim_prompt.h"
#include "rules/hand_count.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/stages.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The count-up of the deal the test laid out, the engine set to it.
GameEnd CountUpOnTable(Game& g) {
  // The engine is set only here, so a test may still change hands, turn-up or score between Deal
  // and this call.
  testing::SetEngineForCount(g);
  return CountUp(g);
}

std::string Trim(std::string s) {
  // For a blank or empty field find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased and "" is left.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The screen at one moment of the count-up.
struct Moment {
  // Indexed by the line number itself; element 0 stays empty.
  std::array<std::string, 12> Message;  // lines 1..11 of the message area
  std::string Total, Said;              // the score table's total and claim
  std::array<int, 3> Scores{};
};

// Fifteen is 2+4+9, and 2 3 4 5 is the run. The tests lean on these pieces: a claim of 2 misses
// exactly the run's 4.
constexpr const char* kPerson = "2S 3H 4D 9C";    // with the 5D: a run of 4, fifteen 2 (6)
constexpr const char* kComputer = "5S 5H TD JC";  // 5 5 5 T J: 20
constexpr const char* kCrib = "AS 2D 7C KH";      // with the 5D: fifteen 4 (4)
constexpr const char* kTurnUp = "5D";

class OwnCountTest : public ::testing::Test {
 protected:
  // The options go in before NewGame, and the cards are laid after it, over whatever it set up.
  // The hook then copies screen and scores before each console step, so tests can look at a moment
  // in the middle of the count-up as well as at its end.
  void Deal(bool computerDeals, GameOptions options) {
    h_.State.Options = options;
    NewGame(h_.State);
    testing::SetComputerDeals(h_.State, computerDeals);
    testing::SetHand(h_.State, Side::kPerson, MakeRow(kPerson));
    testing::SetHand(h_.State, Side::kComputer, MakeRow(kComputer));
    testing::SetCrib(h_.State, MakeRow(kCrib));
    testing::SetTurnUp(h_.State, Harness::C(kTurnUp));
    testing::SetTurnedUp(h_.State, true);
    h_.Console.BeforeEachStep([this](ScriptedConsole& c) {
      Moment m;
      for (int line = 1; line <= 11; ++line) m.Message[line] = Trim(c.Text(2, 8 + line, 23));
      m.Total = Trim(c.Text(75, 17, 4));
      m.Said = Trim(c.Text(63, 18, 16));
      m.Scores = Engine(h_.State).Scores();
      moments_.push_back(m);
    });
  }

  // Keys: " " a space, digits, "!" Enter.
  void Keys(const std::string& keys) {
    for (char k : keys) h_.Console.Key(k == '!' ? kEnterKey : k);
  }

  // The moments at which "Press space " was showing, in order.
  std::vector<Moment> Pauses() const {
    // One entry is made for each step that shows the prompt, so a size of 4 in the tests stands
    // for four pauses of a single step each.
    std::vector<Moment> out;
    for (const Moment& m : moments_)
      if (m.Message[11] == "Press space") out.push_back(m);
    return out;
  }
  // How many times the question was put: its hint shows while it waits.
  int Questions() const {
    int n = 0;
    bool asking = false;
    for (const Moment& m : moments_) {
      const bool now = m.Message[5] == "type them and Enter";
      // Only the change from hint absent to hint present is counted, as one question may stay on
      // screen over many steps, one for each key typed.
      n += now && !asking ? 1 : 0;
      asking = now;
    }
    return n;
  }

  // Counts straight from the rules, without console or match. The turn-up goes into slot 5, after
  // the four cards, and his knob is added to Total().
  static int TrueCount(const char* cards, bool isCrib) {
    CardRow row = MakeRow(cards);
    row[5] = Harness::C(kTurnUp);
    const HandCount c = CountCards(row, kHandCards, true, isCrib);
    return c.Total() + c.HisKnob;
  }

  Harness h_;
  std::vector<Moment> moments_;
};

// Guards the fixture: if a card constant is changed, this fails first and shows that the numbers
// expected below no longer hold.
TEST_F(OwnCountTest, TheSetHandsCountAsTheCommentsSay) {
  EXPECT_EQ(TrueCount(kPerson, false), 6);
  EXPECT_EQ(TrueCount(kComputer, false), 20);
  EXPECT_EQ(TrueCount(kCrib, true), 4);
}

TEST_F(OwnCountTest, ARightClaimIsPeggedAndShownUnderTheTotal) {
  Deal(/*computerDeals=*/true, {.CountYourself = true});
  // The first space answers the pause before the question, 6 and Enter make the claim, and three
  // spaces pass the person's hand, the computer's hand and the crib. So p[1] is the moment just
  // after the claim is pegged.
  Keys(" 6!   ");
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Message[1], "Your count first");
  EXPECT_EQ(p[1].Message[3], "How many points ? 6");
  EXPECT_EQ(p[1].Total, "6");
  EXPECT_EQ(p[1].Said, " You said   6");
  EXPECT_EQ(p[1].Scores[1], 6);
  EXPECT_EQ(p[2].Said, "") << "the computer's count has no claim";
  EXPECT_EQ(Engine(h_.State).Scores()[2], 20 + 4) << "the computer's counts stay its own";
  EXPECT_EQ(Questions(), 1) << "asked at the person's count only";
  EXPECT_EQ(Engine(h_.State).State().Stats.OwnCounts, 1);
  EXPECT_EQ(Engine(h_.State).State().Stats.Claimed, 6);
  EXPECT_EQ(Engine(h_.State).State().Stats.Counted, 6);
}

// Of 6 points 4 are claimed: 4 are pegged, the other 2 go to nobody, and the statistics keep both
// figures, Claimed 4 and Counted 6.
TEST_F(OwnCountTest, ALowClaimPegsTheClaimAndTheRestIsLost) {
  Deal(true, {.CountYourself = true});
  Keys(" 4!   ");
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Scores[1], 4);
  EXPECT_EQ(p[1].Scores[2], 0) << "nobody takes the missed points";
  EXPECT_EQ(p[1].Total, "6");
  EXPECT_EQ(p[1].Said, " You said   4");
  EXPECT_EQ(p[1].Message[5], "");
  EXPECT_EQ(Engine(h_.State).State().Stats.Claimed, 4);
  EXPECT_EQ(Engine(h_.State).State().Stats.Counted, 6);
}

// A claim of 2 out of 6 leaves 4, which the message names as the run since that piece is worth
// just 4. The computer ends on 4 + 20 + 4 = 28, of which only the 20 belongs to Hands.
TEST_F(OwnCountTest, WithMugginsTheComputerTakesAndNamesWhatWasMissed) {
  Deal(true, {.CountYourself = true, .Muggins = true});
  Keys(" 2!   ");
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Scores[1], 2);
  EXPECT_EQ(p[1].Scores[2], 4);
  EXPECT_EQ(p[1].Message[5], "Muggins! I take 4");
  EXPECT_EQ(p[1].Message[6], "a run of 4");
  EXPECT_EQ(Engine(h_.State).Scores()[2], 4 + 20 + 4);
  EXPECT_EQ(Engine(h_.State).State().Stats.Muggins[2], 4);
  EXPECT_EQ(Engine(h_.State).State().Stats.Hands[2], 20)
      << "muggins is no part of the computer's hands";
}

TEST_F(OwnCountTest, TooManyIsRefusedAndAskedAgainBeforeAnythingIsPegged) {
  Deal(true, {.CountYourself = true, .Muggins = true});
  Keys(" 7!6!   ");
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Scores[1], 6);
  EXPECT_EQ(p[1].Scores[2], 0);
  bool refused = false;
  // Both conditions must hold in the same moment: the refusal is showing while the person's score
  // is still 0. Checking the final score alone would not show that 7 was never pegged.
  for (const Moment& m : moments_) refused |= m.Message[8] == "That's too many" && m.Scores[1] == 0;
  EXPECT_TRUE(refused);
}

TEST_F(OwnCountTest, WhenThePersonDealsHisHandAndCribAreBothAsked) {
  Deal(/*computerDeals=*/false, {.CountYourself = true, .Muggins = true});
  // The computer's hand is counted first here, so two spaces come before the first claim: the
  // opening pause and the computer's count. Each claim is then followed by a space for its own
  // pause.
  Keys("  6! 3! ");  // the crib's 4 claimed as 3
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[2].Message[1], "Your hand count");
  EXPECT_EQ(p[3].Message[1], "Your crib score");
  EXPECT_EQ(p[3].Said, " You said   3");
  EXPECT_EQ(p[3].Message[5], "Muggins! I take 1");
  EXPECT_EQ(p[3].Message[6], "1 point") << "no piece of the crib's count makes 1";
  EXPECT_EQ(Engine(h_.State).Scores()[1], 6 + 3);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 20 + 1);
  EXPECT_EQ(Engine(h_.State).State().Stats.OwnCounts, 2);
  EXPECT_EQ(Engine(h_.State).State().Stats.Cribs[1], 3);
}

// All five cards have even values, so no fifteen is possible, and there is no pair or run. Though
// 19 is above the true count it is not refused as 7 was for a 6: it is taken as a claim of 0.
TEST_F(OwnCountTest, NineteenForAHandOfNothing) {
  Deal(true, {.CountYourself = true});
  testing::SetHand(h_.State, Side::kPerson, MakeRow("2S 4H 6D 8C"));
  testing::SetTurnUp(h_.State, Harness::C("JS"));  // 2 4 6 8 J: nothing
  Keys(" 19!   ");
  CountUpOnTable(h_.State);
  const std::vector<Moment> p = Pauses();
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[1].Total, "0");
  EXPECT_EQ(p[1].Said, " You said   0");
  EXPECT_EQ(p[1].Scores[1], 0);
  EXPECT_EQ(Engine(h_.State).State().Stats.Claimed, 0);
}

// 117 + 4 = 121 wins at once. The 2 points missed are not taken and the computer's 20 and 4 are
// not pegged; the script has just one space left after the claim, and ScriptDone shows it was
// used.
TEST_F(OwnCountTest, AClaimThatReachesTheGameHoleEndsTheCountUp) {
  Deal(true, {.CountYourself = true, .Muggins = true});
  testing::SetScore(h_.State, 1, 117);
  Keys(" 4! ");  // two short of the count, yet out: nothing left to take
  CountUpOnTable(h_.State);
  EXPECT_NE(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Winner(), 1);
  EXPECT_EQ(Engine(h_.State).Scores()[1], 121);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 0)
      << "no muggins once the game is won, and no more counts";
  EXPECT_TRUE(h_.Console.ScriptDone());
}

// The other side of the boundary: 115 + 5 = 120 does not win, so muggins takes the 1 missed and
// the computer's hand and crib follow, 25 in all.
TEST_F(OwnCountTest, AClaimOneShortOfTheGameHoleLetsMugginsAndTheCountsGoOn) {
  Deal(true, {.CountYourself = true, .Muggins = true});
  testing::SetScore(h_.State, 1, 115);
  Keys(" 5!   ");
  CountUpOnTable(h_.State);
  EXPECT_EQ(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Scores()[1], 120);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 1 + 20 + 4);
}

TEST_F(OwnCountTest, MugginsThatTakesTheComputerOutOnTheDealersHandEndsBeforeTheCrib) {
  Deal(/*computerDeals=*/false, {.CountYourself = true, .Muggins = true});
  // 96 + 20 = 116, and the 5 missed from a claim of 1 on a 6 make exactly 121. One question in all
  // proves that the crib was never put to the person.
  testing::SetScore(h_.State, 2, 96);  // 116 after its own 20
  Keys("  1! ");                       // five short: the computer takes them, 121
  CountUpOnTable(h_.State);
  EXPECT_NE(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Winner(), 2);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 121);
  EXPECT_EQ(Engine(h_.State).Scores()[1], 1) << "the crib is not counted";
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(h_.Console.ScriptDone());
}

// The 4 is typed but never entered when F10 comes, so it must count neither as a claim nor as a
// low one that gives muggins.
TEST_F(OwnCountTest, F10AtTheQuestionPegsNothingAndEndsTheCountUp) {
  Deal(true, {.CountYourself = true, .Muggins = true});
  Keys(" 4");
  h_.Console.Function(scan::kF10);
  EXPECT_EQ(CountUpOnTable(h_.State), GameEnd::kQuit);
  EXPECT_EQ(Engine(h_.State).Scores()[1], 0);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 0);
  EXPECT_EQ(Engine(h_.State).State().Stats.OwnCounts, 0);
  EXPECT_TRUE(h_.Console.ScriptDone());
}

}  // namespace
}  // namespace pegwarren

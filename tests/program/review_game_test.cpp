// The coach's review of a deal, taken as seeded games are played: it must
// tell the deal as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/game_engine.h"
#include "input/events.h"
#include "program/run_program.h"
#include "rules/hand_count.h"
#include "rules/win_chance.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/review_page.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;

// Stops each seeded game at the crib's count of its first deal, where the
// whole deal is known, and holds the review against the game's own
// figures and the engine's: each side's four cards laid once, the running count, the
// points of the play and of the counts, and the chances.
TEST(DealReview, TellsTheFirstDealAsItWasPlayed) {
  for (std::uint32_t seed : {5u, 17u, 4242u}) {
    for (OpponentKind opponent : {OpponentKind::kClassic, OpponentKind::kExpert}) {
      SCOPED_TRACE(seed);
      Harness h(seed, GameOptions{opponent, false});
      ScriptedPlayer player(h, 1);
      player.StopWhen([](const ScriptedConsole& c) {
        const std::string text = c.Text(2, 9, 14);
        return text == "My crib score " || text == "Your crib scor";
      });
      EXPECT_THROW(RunProgram(h.State), ScriptEnded);
      const Game& g = h.State;
      const DealReview& r = g.LastDeal;
      ASSERT_TRUE(r.Ready);
      EXPECT_TRUE(r.Over);
      EXPECT_EQ(r.Dealer, Engine(g).ComputerDeals() ? kComputer : kPerson);
      ASSERT_EQ(r.Laid.size(), 8u);
      std::array<int, 3> play{}, hands{}, cribs{};
      int count = 0;
      for (const ReviewedCard& c : r.Laid) {
        const CardRow& hand = Engine(g).Hand(c.By);
        EXPECT_NE(std::find(hand.begin() + 1, hand.begin() + 5, c.Laid), hand.begin() + 5)
            << c.Laid.Name() << " is not in the hand of the side that laid it";
        count += c.Laid.Pips;
        EXPECT_EQ(c.Count, count);
        if (c.EndPoints > 0) count = 0;
        play[c.By] += c.Points + c.EndPoints;
      }
      EXPECT_EQ(r.Laid.back().EndPoints > 0, true) << "the last card ends the play";
      // The engine's own memory of the deal: the same cards by the same sides.
      const DealState& state = Engine(g).State();
      ASSERT_EQ(state.Play.CardsPlayed, 8);
      for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.Laid[i - 1].Laid, state.Laid[i]) << i;
        EXPECT_EQ(r.Laid[i - 1].By, state.LaidBy[i]) << i;
      }
      for (Side side : {kPerson, kComputer}) {
        EXPECT_EQ(play[side], state.Stats.Play[side]);
      }
      ASSERT_EQ(r.Counts.size(), 3u);
      EXPECT_EQ(r.Counts[0].Whose, Opponent(r.Dealer));
      EXPECT_EQ(r.Counts[1].Whose, r.Dealer);
      EXPECT_TRUE(r.Counts[2].Crib);
      for (const ReviewedCount& c : r.Counts) (c.Crib ? cribs : hands)[c.Whose] += c.Total();
      for (Side side : {kPerson, kComputer}) {
        EXPECT_EQ(play[side], Engine(g).State().Stats.Play[side]);
        EXPECT_EQ(hands[side], Engine(g).State().Stats.Hands[side]);
        EXPECT_EQ(cribs[side], Engine(g).State().Stats.Cribs[side]);
      }
      EXPECT_EQ(r.Heels, Engine(g).State().Stats.Heels[r.Dealer]);
      EXPECT_DOUBLE_EQ(r.ChanceBefore, ChanceToWin(0, 0, r.Dealer == kPerson));
      EXPECT_DOUBLE_EQ(r.ChanceAfter,
                       ChanceToWin(Engine(g).Scores()[kPerson], Engine(g).Scores()[kComputer],
                                   r.Dealer == kComputer));
      EXPECT_TRUE(r.Notes.DiscardNoted);
      EXPECT_EQ(r.Notes.PlayCount, 4);
      EXPECT_NEAR(r.Notes.DiscardGiven() + r.Notes.PlayGiven(), g.Given.Discards + g.Given.Play,
                  1e-9);
      EXPECT_LE(ReviewLines(r).size(), static_cast<std::size_t>(kReviewArea.Height()));
      for (const std::string& line : ReviewLines(r))
        EXPECT_LE(static_cast<int>(line.size()), kReviewArea.Width()) << line;
    }
  }
}

// Where the person counts (and perhaps muggins takes what was missed), the
// review shows the person's hand and crib as they truly count, with the
// claim beside them, and the chance after the deal reads the scores after
// every claim and muggins of the deal.
TEST(DealReview, InGamesWhereThePersonCountsShowsTheTrueCountAndTheClaim) {
  int personCounts = 0, cribClaims = 0;
  for (std::uint32_t seed : {5u, 17u, 4242u, 9u, 31u, 77u}) {
    for (const bool muggins : {false, true}) {
      SCOPED_TRACE(seed);
      GameOptions options{OpponentKind::kClassic, false};
      options.CountYourself = true;
      options.Muggins = muggins;
      Harness h(seed, options);
      ScriptedPlayer player(h, 1);
      // At the wait after the first deal's crib, its claim (if any) pegged.
      player.StopWhen([&h](const ScriptedConsole&) {
        return h.State.LastDeal.Counts.size() == 3 && !Engine(h.State).AwaitsClaim();
      });
      EXPECT_THROW(RunProgram(h.State), ScriptEnded);
      const Game& g = h.State;
      const DealReview& r = g.LastDeal;
      const DealState& state = Engine(g).State();
      ASSERT_EQ(r.Counts.size(), 3u);
      const std::vector<std::string> lines = ReviewLines(r);
      for (const ReviewedCount& c : r.Counts) {
        const CardRow& cards = c.Crib ? state.Crib : Engine(g).Hand(c.Whose);
        const HandCount truth = CountFour(cards, state.TurnUp, c.Crib);
        EXPECT_EQ(c.Total(), truth.Total() + truth.HisKnob) << (c.Crib ? "crib" : "hand");
        EXPECT_EQ(c.Fifteens, truth.Fifteens);
        EXPECT_EQ(c.Runs, truth.Runs);
        if (c.Whose != kPerson) {
          EXPECT_EQ(c.Claimed, -1);
          continue;
        }
        ++personCounts;
        cribClaims += c.Crib;
        EXPECT_GE(c.Claimed, 0);
        EXPECT_LE(c.Claimed, c.Total());
        const std::string claim = " claimed " + std::to_string(c.Claimed);
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) {
                                 return line.find(c.Crib ? "your crib" : "your hand") !=
                                            std::string::npos &&
                                        line.ends_with(claim);
                               }),
                  lines.end())
            << claim;
      }
      EXPECT_DOUBLE_EQ(r.ChanceAfter,
                       ChanceToWin(Engine(g).Scores()[kPerson], Engine(g).Scores()[kComputer],
                                   r.Dealer == kComputer));
      for (const std::string& line : lines)
        EXPECT_LE(static_cast<int>(line.size()), kReviewArea.Width()) << line;
    }
  }
  EXPECT_GT(cribClaims, 0);
  EXPECT_GT(personCounts, cribClaims);
}

// F5 at a wait of the count-up shows the review over the message area and
// the help area until a key, then the screen as it was; it is no help.
TEST(DealReview, F5InTheCountUpShowsItAndIsNoHelp) {
  Harness h;
  Game& g = h.State;
  ApplyColourScheme(g);
  g.LastDeal.Ready = true;
  g.LastDeal.Dealer = kComputer;
  g.LastDeal.Laid.push_back({kPerson, Harness::C("5H"), 5, 0, 0});
  g.LastDeal.Laid.push_back({kComputer, Harness::C("TD"), 15, 2, 0});
  g.LastDeal.Counts.push_back({kPerson, false, 4, 2, 0, 0, 1});
  std::vector<std::string> seen;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    std::string area;
    for (int y = kReviewArea.Y1; y <= kReviewArea.Y2; ++y)
      area += c.Text(kReviewArea.X1, y, kReviewArea.Width()) + "\n";
    seen.push_back(area);
  });
  h.Console.Function(scan::kF5).Type("x").Type(" ");
  (void)WaitToContinue(g, kHelpCountUp, CoachStep::kReview);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[1].find("The last deal again (my deal)"), std::string::npos) << seen[1];
  EXPECT_NE(seen[1].find("you 5♥  5"), std::string::npos) << seen[1];
  EXPECT_NE(seen[1].find("me  T♦ 15 +2"), std::string::npos) << seen[1];
  EXPECT_NE(seen[1].find("  your hand      4     2     0     0     1     7"), std::string::npos)
      << seen[1];
  EXPECT_EQ(seen[2], seen[0]) << "the screen given back";
  EXPECT_FALSE(g.Helped);
}

}  // namespace
}  // namespace pegwarren

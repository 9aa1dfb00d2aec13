// The coach's review of a deal, taken as seeded games are played: it must
// tell the deal as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/game_engine.h"
#include "input/events.h"
#include "program/run_program.h"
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
      EXPECT_THROW(RunProgram(h.game), ScriptEnded);
      const Game& g = h.game;
      const DealReview& r = g.LastDeal;
      ASSERT_TRUE(r.ready);
      EXPECT_TRUE(r.over);
      EXPECT_EQ(r.dealer, Engine(g).ComputerDeals() ? kComputer : kPerson);
      ASSERT_EQ(r.laid.size(), 8u);
      std::array<int, 3> play{}, hands{}, cribs{};
      int count = 0;
      for (const ReviewedCard& c : r.laid) {
        const CardRow& hand = Engine(g).Hand(c.by);
        EXPECT_NE(std::find(hand.begin() + 1, hand.begin() + 5, c.card), hand.begin() + 5)
            << c.card.Name() << " is not in the hand of the side that laid it";
        count += c.card.pips;
        EXPECT_EQ(c.count, count);
        if (c.endPoints > 0) count = 0;
        play[c.by] += c.points + c.endPoints;
      }
      EXPECT_EQ(r.laid.back().endPoints > 0, true) << "the last card ends the play";
      // The engine's own memory of the deal: the same cards by the same sides.
      const DealState& state = Engine(g).State();
      ASSERT_EQ(state.Play.cardsPlayed, 8);
      for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.laid[i - 1].card, state.laid[i]) << i;
        EXPECT_EQ(r.laid[i - 1].by, state.laidBy[i]) << i;
      }
      for (Side side : {kPerson, kComputer}) {
        EXPECT_EQ(play[side], state.stats.Play[side]);
      }
      ASSERT_EQ(r.counts.size(), 3u);
      EXPECT_EQ(r.counts[0].whose, Opponent(r.dealer));
      EXPECT_EQ(r.counts[1].whose, r.dealer);
      EXPECT_TRUE(r.counts[2].crib);
      for (const ReviewedCount& c : r.counts) (c.crib ? cribs : hands)[c.whose] += c.Total();
      for (Side side : {kPerson, kComputer}) {
        EXPECT_EQ(play[side], Engine(g).State().stats.Play[side]);
        EXPECT_EQ(hands[side], Engine(g).State().stats.Hands[side]);
        EXPECT_EQ(cribs[side], Engine(g).State().stats.Cribs[side]);
      }
      EXPECT_EQ(r.heels, Engine(g).State().stats.Heels[r.dealer]);
      EXPECT_DOUBLE_EQ(r.chanceBefore, ChanceToWin(0, 0, r.dealer == kPerson));
      EXPECT_DOUBLE_EQ(r.chanceAfter,
                       ChanceToWin(Engine(g).Scores()[kPerson], Engine(g).Scores()[kComputer],
                                   r.dealer == kComputer));
      EXPECT_TRUE(r.notes.discardNoted);
      EXPECT_EQ(r.notes.playCount, 4);
      EXPECT_NEAR(r.notes.DiscardGiven() + r.notes.PlayGiven(), g.Given.discards + g.Given.play,
                  1e-9);
      EXPECT_LE(ReviewLines(r).size(), static_cast<std::size_t>(kReviewArea.Height()));
      for (const std::string& line : ReviewLines(r))
        EXPECT_LE(static_cast<int>(line.size()), kReviewArea.Width()) << line;
    }
  }
}

// F5 at a wait of the count-up shows the review over the message area and
// the help area until a key, then the screen as it was; it is no help.
TEST(DealReview, F5InTheCountUpShowsItAndIsNoHelp) {
  Harness h;
  Game& g = h.game;
  ApplyColourScheme(g);
  g.LastDeal.ready = true;
  g.LastDeal.dealer = kComputer;
  g.LastDeal.laid.push_back({kPerson, Harness::C("5H"), 5, 0, 0});
  g.LastDeal.laid.push_back({kComputer, Harness::C("TD"), 15, 2, 0});
  g.LastDeal.counts.push_back({kPerson, false, 4, 2, 0, 0, 1});
  std::vector<std::string> seen;
  h.console.BeforeEachStep([&](ScriptedConsole& c) {
    std::string area;
    for (int y = kReviewArea.y1; y <= kReviewArea.y2; ++y)
      area += c.Text(kReviewArea.x1, y, kReviewArea.Width()) + "\n";
    seen.push_back(area);
  });
  h.console.Function(scan::kF5).Type("x").Type(" ");
  WaitToContinue(g, kHelpCountUp, CoachStep::kReview);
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

#include "support/stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "play_fixture.h"
#include "screen/score_table.h"
#include "support/deal_fixture.h"
#include "support/golden.h"

namespace pegwarren {
namespace {

using testing::PlayTable;

// A whole play: the hands, who deals, the keys the person presses.
class WholePlay : public ::testing::Test {
 protected:
  WholePlay() { g_.SoundOn = true; }
  // True when the play ended before the script ran out.
  bool Play(const std::string& person, const std::string& computer, bool computerDeals,
            const std::string& keys) {
    t_.Deal(person, computer, computerDeals);
    hands_before_ = {Engine(g_).Hand(kPerson), Engine(g_).Hand(kComputer)};
    t_.Console.Type(keys);
    return !t_.Play();
  }
  std::vector<std::string> Waits() const { return t_.Waits(); }
  void ExpectHandsWhole() const {
    EXPECT_EQ(Engine(g_).Hand(kPerson), hands_before_[0]);
    EXPECT_EQ(Engine(g_).Hand(kComputer), hands_before_[1]);
  }
  void ExpectPlayedOut() const {
    EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, 8);
    EXPECT_TRUE(PlayerHoldsNone(g_));
    EXPECT_TRUE(ComputerHoldsNone(g_));
    EXPECT_EQ(PileCount(g_), 0);
    EXPECT_EQ(PipCount(g_), 0);
    EXPECT_EQ(testing::PileLine(t_.Console), "");
    ExpectHandsWhole();
  }

  PlayTable t_;
  Game& g_ = t_.State;
  std::array<CardRow, 2> hands_before_{};
};

constexpr const char* kPrompt = "which card do you / want to play ? / enter card";

TEST_F(WholePlay, PersonLeadsWhenTheComputerDeals) {
  EXPECT_FALSE(Play("TS JS QS KS", "AH 2H 3H 4H", true, ""));
  EXPECT_EQ(testing::PileLine(t_.Console), "");
  EXPECT_EQ(testing::MessageLines(t_.Console), kPrompt);
}

TEST_F(WholePlay, ComputerLeadsWhenThePersonDeals) {
  EXPECT_FALSE(Play("AH 2H 3H 4H", "TS JS QS KS", false, ""));
  EXPECT_EQ(testing::PileLine(t_.Console), "Q♠");  // its best lead of four tens
  EXPECT_EQ(testing::MessageLines(t_.Console), kPrompt);
  EXPECT_EQ(testing::TableLine(t_.Console, 1), "** **    **");
}

TEST_F(WholePlay, ComputerMakes31AndThePersonLeadsTheNextSeries) {
  ASSERT_TRUE(Play("TS JS QS 2D", "AH 9C KC 4H", true, "ts js  qs 2d  "));
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "space | T♠ | Press space",
                         "space | T♠ K♣ J♠ | Press space",
                         "space | T♠ K♣ J♠ A♥ | I score /  31 for 2 / Press space",
                         "space | Q♠ | Press space",
                         "space | Q♠ 9♣ 2♦ | Press space",
                         "space | Q♠ 9♣ 2♦ 4♥ | I score / one for last card / Press space",
                     }));
  // After the 31 the person is asked with an empty pile.
  const auto& log = t_.Console.Log();
  const auto queen =
      std::find_if(log.begin(), log.end(), [](const auto& m) { return m.What == "key q"; });
  ASSERT_NE(queen, log.end());
  EXPECT_EQ(queen->Pile, "");
  EXPECT_EQ(queen->Messages, kPrompt);
  EXPECT_EQ(Engine(g_).Scores()[1], 0);
  EXPECT_EQ(Engine(g_).Scores()[2], 3);
  ExpectPlayedOut();
}

TEST_F(WholePlay, PersonMakes31AndTheComputerLeadsTheNextSeries) {
  EXPECT_FALSE(Play("AH TS JD 5S", "TC JC QC KC", false, "ts ah  "));
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "space | Q♣ T♠ | Press space",
                         "pause 1500 | Q♣ T♠ J♣ | I score 3",
                         "space | Q♣ T♠ J♣ A♥ | Press space",
                         "space | Q♣ T♠ J♣ A♥ | You score /  31 for 2 / Press space",
                     }));
  // The computer has led the next series and the person is asked again.
  EXPECT_EQ(testing::PileLine(t_.Console), "K♣");
  EXPECT_EQ(testing::MessageLines(t_.Console), kPrompt);
  EXPECT_EQ(Engine(g_).Scores()[1], 2);
  EXPECT_EQ(Engine(g_).Scores()[2], 3);
}

TEST_F(WholePlay, AfterAGoTheComputerPlaysOnAloneWaitingAfterEachCard) {
  ASSERT_TRUE(Play("TS JS QS KS", "AH 2H 3H 4H", true, "ts js go   qs ks  "));
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "space | T♠ | Press space",
                         "space | T♠ 4♥ J♠ | Press space",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ | Press space",
                         "pause 1500 | T♠ 4♥ J♠ 3♥ 2♥ A♥ | I score 3",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ A♥ | Press space",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ A♥ | I score / one for last card / Press space",
                         // The computer has no cards left: the person plays alone.
                         "space | Q♠ | Press space",
                         "space | Q♠ K♠ | Press space",
                         "space | Q♠ K♠ | You score / one for last card / Press space",
                     }));
  EXPECT_EQ(Engine(g_).Scores()[1], 1);
  EXPECT_EQ(Engine(g_).Scores()[2], 4);
  ExpectPlayedOut();
}

TEST_F(WholePlay, AfterICantGoThePersonPlaysOn) {
  ASSERT_TRUE(Play("AH 2H 3H 4H", "TS JS QS KS", false, "4h 3h  2h ah     "));
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "space | Q♠ 4♥ | Press space",
                         "space | Q♠ 4♥ K♠ 3♥ | Press space",
                         "space | Q♠ 4♥ K♠ 3♥ | I can't go / Press space",
                         "space | Q♠ 4♥ K♠ 3♥ 2♥ | Press space",
                         "pause 1500 | Q♠ 4♥ K♠ 3♥ 2♥ A♥ | You score 3",
                         "space | Q♠ 4♥ K♠ 3♥ 2♥ A♥ | Press space",
                         "space | Q♠ 4♥ K♠ 3♥ 2♥ A♥ | You score / one for last card / Press space",
                         // The person has no cards left: the computer plays alone.
                         // The last card's message has gone with its series.
                         "space | J♠ | Press space",
                         "space | J♠ T♠ | Press space",
                         "space | J♠ T♠ | I score / one for last card / Press space",
                     }));
  EXPECT_EQ(Engine(g_).Scores()[1], 4);
  EXPECT_EQ(Engine(g_).Scores()[2], 1);
  ExpectPlayedOut();
}

TEST_F(WholePlay, EighthCardScoresItsPairThenOneForLastCard) {
  ASSERT_TRUE(Play("AH 2H 3C 4C", "AS 2S 3S 4S", false, "4c ah 3c 2h  "));
  const auto waits = Waits();
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(waits[waits.size() - 3], "pause 1500 | 4♠ 4♣ A♠ A♥ 3♠ 3♣ 2♠ 2♥ | You score 2");
  EXPECT_EQ(waits[waits.size() - 2], "space | 4♠ 4♣ A♠ A♥ 3♠ 3♣ 2♠ 2♥ | Press space");
  EXPECT_EQ(waits.back(),
            "space | 4♠ 4♣ A♠ A♥ 3♠ 3♣ 2♠ 2♥ | You score / one for last card / Press space");
  EXPECT_EQ(Engine(g_).Scores()[1], 4 * 2 + 1);
  EXPECT_EQ(Engine(g_).Scores()[2], 0);
  ExpectPlayedOut();
}

TEST_F(WholePlay, ComputerWithoutCardsNeverLeads) {
  // The computer runs out first; the person plays on, says go with a card
  // left, and so ends the series with the last card. The next series is
  // the computer's to lead, but it has nothing: the person leads it alone.
  ASSERT_TRUE(Play("9D JC KH 9S", "2S 6C TC 7H", false, "9d go   9s jc go kh  "));
  const auto waits = Waits();
  ASSERT_GE(waits.size(), 2u);
  EXPECT_EQ(waits[waits.size() - 3],
            "space | 9♠ 7♥ J♣ | You score / one for last card / Press space");
  EXPECT_EQ(waits[waits.size() - 2], "space | K♥ | Press space");
  EXPECT_EQ(waits.back(), "space | K♥ | You score / one for last card / Press space");
  ExpectPlayedOut();
}

struct GameOverCase {
  const char* Name;
  int Person, Computer;  // the scores before the play
  const char* Keys;      // up to and including the game-over wait
  int Winner;
  int CardsPlayed;
};

class GameOverInPlay : public WholePlay, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverInPlay, WaitsOnceAndLeavesTheRestUnplayed) {
  const GameOverCase& c = GetParam();
  testing::SetScores(g_, {0, c.Person, c.Computer});
  const bool personDeals = c.Winner == 1;
  // The person reaches 121 with a pair on the second card; the computer
  // with 31 at the end of the first series.
  const bool ended = personDeals ? Play("AH 2H 3C 4C", "AS 2S 3S 4S", false, c.Keys)
                                 : Play("TS JS QS 2D", "AH 9C KC 4H", true, c.Keys);
  EXPECT_TRUE(ended) << "the play waited for more than the one game-over wait";
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_NE(Engine(g_).Winner(), kNoSide);
  EXPECT_EQ(Engine(g_).Winner(), c.Winner);
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, c.CardsPlayed);
  EXPECT_FALSE(PlayerHoldsNone(g_));
  EXPECT_FALSE(ComputerHoldsNone(g_));
  ExpectHandsWhole();
}

INSTANTIATE_TEST_SUITE_P(Play, GameOverInPlay,
                         ::testing::Values(GameOverCase{"person_by_a_pair", 119, 0, "4c ", 1, 2},
                                           GameOverCase{"computer_by_31", 0, 119, "ts js   ", 2,
                                                        4}),
                         [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST_F(WholePlay, F10AtAPromptEndsThePlayUnscored) {
  t_.Console.Type("4c ").Function(scan::kF10);
  ASSERT_TRUE(Play("AH 2H 3C 4C", "AS 2S 3S 4S", false, ""));
  EXPECT_EQ(t_.Ended, GameEnd::kQuit);
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_EQ(Engine(g_).Scores()[1], 2);  // the pair, pegged before the quit
  EXPECT_EQ(Engine(g_).Scores()[2], 0);
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed,
            3);  // the computer's reply is down, unscored by a go
  ExpectHandsWhole();
}

TEST_F(WholePlay, F10AtAWaitEndsThePlayUnscored) {
  // F10 at the wait after the computer's lone card: no last card is scored.
  t_.Console.Type("ts js go").Function(scan::kF10);
  ASSERT_TRUE(Play("TS JS QS KS", "AH 2H 3H 4H", true, ""));
  EXPECT_EQ(t_.Ended, GameEnd::kQuit);
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_EQ(Engine(g_).Scores()[1], 0);
  EXPECT_EQ(Engine(g_).Scores()[2], 0);
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, 5);
  EXPECT_EQ(testing::PileLine(t_.Console), "T♠ 4♥ J♠ 3♥ 2♥");
  ExpectHandsWhole();
}

TEST_F(WholePlay, GoldenPromptMidSeries) {
  g_.MousePresent = true;
  t_.Console.WithMouse();
  EXPECT_FALSE(Play("TS JS QS KS", "AH 2H 3H 4H", true, "ts "));
  testing::ExpectScreenMatchesGolden(t_.Console, "play_prompt_mid_series");
}

// Random deals played by a person who always plays the first (or the
// last) card that fits: every play runs to its end without getting stuck,
// the count never passes 31, and the hands reach the count-up whole.
TEST(RandomPlays, AlwaysPlayOut) {
  std::mt19937 rng(2024);
  const std::string ranks = "A23456789TJQK", suits = "SCDH";
  for (int deal = 0; deal < 400; ++deal) {
    PlayTable t;
    Game& g = t.State;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::string person, computer;
    for (int i = 0; i < 8; ++i)
      (i < 4 ? person : computer) += std::string{ranks[deck[i] % 13], suits[deck[i] / 13], ' '};
    const bool lastFitting = deal % 4 >= 2;
    t.Deal(person, computer, deal % 2 == 0);
    const CardRow personHand = Engine(g).Hand(kPerson), computerHand = Engine(g).Hand(kComputer);
    int waitsAnswered = 0;
    t.Console.OnWait([&](ScriptedConsole& c) {
      if (!c.ScriptDone()) return;
      ASSERT_LE(PipCount(g), 31);
      const std::string m = testing::MessageLines(c);
      if (m.find("Press space") != std::string::npos) {
        c.Type(" ");
      } else if (m.find("which card do you") != std::string::npos) {
        int slot = 0;
        for (int s = 1; s <= 4; ++s) {
          const Card& card = PlayerUnplayed(g)[s];
          if (card.Pips != 0 && PipCount(g) + card.Pips <= 31 && (slot == 0 || lastFitting))
            slot = s;
        }
        c.Type(slot ? PlayerUnplayed(g)[slot].Name() : "go");
      } else {
        FAIL() << "unexpected wait: " << m;
      }
      ++waitsAnswered;
    });
    SCOPED_TRACE(person + "against " + computer);
    ASSERT_FALSE(t.Play()) << t.Console.LogText();
    EXPECT_EQ(Engine(g).State().Play.CardsPlayed, 8);
    EXPECT_TRUE(PlayerHoldsNone(g));
    EXPECT_TRUE(ComputerHoldsNone(g));
    EXPECT_EQ(Engine(g).Hand(kPerson), personHand);
    EXPECT_EQ(Engine(g).Hand(kComputer), computerHand);
    // At least one point for the last card of the play.
    EXPECT_GE(Engine(g).Scores()[1] + Engine(g).Scores()[2], 1);
    EXPECT_GT(waitsAnswered, 0);
  }
}

}  // namespace
}  // namespace pegwarren

// The play in brisk play: the game says go for a person who cannot play,
// the person's own card needs no wait unless it scored, and every score is
// announced with what made it and stays until the person goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game_engine.h"
#include "play_fixture.h"
#include "screen/help.h"
#include "support/stages.h"

namespace pegwarren {
namespace {

using testing::PlayTable;

class BriskPlay : public ::testing::Test {
 protected:
  BriskPlay() {
    g_.SoundOn = true;
    g_.Options.Brisk = true;
  }
  // True when the play ended before the script ran out.
  bool Play(const std::string& person, const std::string& computer, bool computerDeals,
            const std::string& keys) {
    t_.Deal(person, computer, computerDeals);
    // Each key answers a prompt: none is pressed during a hold, which a
    // space would end.
    t_.Console.OnlyWhenWaited().Type(keys);
    return !t_.Play();
  }
  std::vector<std::string> Waits() const { return t_.Waits(); }
  bool Paused(const std::string& delay) const {
    const auto& d = t_.Console.Delays();
    return std::find(d.begin(), d.end(), delay) != d.end();
  }

  PlayTable t_;
  Game& g_ = t_.State;
};

TEST_F(BriskPlay, UnscoredCardsOfThePersonAreNotWaitedOn) {
  // Only the 31 and the last card score: one wait in the whole play, and
  // the last card of the deal is read in a pause that leads on into the
  // count-up.
  ASSERT_TRUE(Play("TS JS QS 2D", "AH 9C KC 4H", true, "tsjs qs2d"));
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "space | T♠ K♣ J♠ A♥ | I score 2 / 31 for 2 / Press space",
                         "pause 2000 | Q♠ 9♣ 2♦ 4♥ | I score 1 / one for last card",
                     }));
  // The computer answers the person's card after the usual game's pause.
  EXPECT_TRUE(Paused("500 | T♠")) << ::testing::PrintToString(t_.Console.Delays());
  EXPECT_TRUE(Paused("500 | Q♠ 9♣ 2♦"));
  EXPECT_EQ(Engine(g_).Scores()[2], 3);
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, 8);
}

TEST_F(BriskPlay, TheGameSaysGoForAPersonWithNothingThatFits) {
  ASSERT_TRUE(Play("TS JS QS KS", "AH 2H 3H 4H", true, "tsjs   qsks"));
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_EQ(Waits(), (std::vector<std::string>{
                         "pause 750 | T♠ 4♥ J♠ 3♥ | You can't go",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ | Press space",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ A♥ | I score 3 / a run of 3 for 3 / Press space",
                         "space | T♠ 4♥ J♠ 3♥ 2♥ A♥ | I score 1 / one for last card / Press space",
                         // Alone, the person is not waited on between cards.
                         "pause 2000 | Q♠ K♠ | You score 1 / one for last card",
                     }));
  // The go is shown without the error tone: nothing was refused.
  for (const ToneEvent& tone : t_.Console.Tones()) EXPECT_NE(tone.Hz, kErrorCueHz);
  EXPECT_FALSE(Paused("500 | Q♠")) << "a pause before a computer that has stopped";
  EXPECT_EQ(Engine(g_).Scores()[1], 1);
  EXPECT_EQ(Engine(g_).Scores()[2], 4);
}

TEST_F(BriskPlay, TheGameSaysGoAlsoWhenOnlyThePersonHoldsCards) {
  // The computer runs out first; the person, alone with J♣ and K♥, plays
  // the jack and cannot follow with the king at 26.
  ASSERT_TRUE(Play("9D JC KH 9S", "2S 6C TC 7H", false, "9d   9sjc kh")) << t_.Console.LogText();
  const auto waits = Waits();
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(waits[waits.size() - 3], "pause 750 | 9♠ 7♥ J♣ | You can't go");
  EXPECT_EQ(waits[waits.size() - 2],
            "space | 9♠ 7♥ J♣ | You score 1 / one for last card / Press space");
  EXPECT_EQ(waits.back(), "pause 2000 | K♥ | You score 1 / one for last card");
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, 8);
  EXPECT_TRUE(t_.Console.ScriptDone());
}

TEST_F(BriskPlay, AScoreOfEitherSideIsNamedAndWaitsForThePerson) {
  ASSERT_TRUE(Play("AH 2H 3C 4C", "AS 2S 3S 4S", false, "4c ah 3c 2h "));
  EXPECT_TRUE(t_.Console.ScriptDone());
  const auto waits = Waits();
  ASSERT_GE(waits.size(), 4u);
  EXPECT_EQ(waits[0], "space | 4♠ 4♣ | You score 2 / a pair 2 / Press space");
  EXPECT_EQ(waits[1], "space | 4♠ 4♣ A♠ A♥ | You score 2 / a pair 2 / Press space");
  EXPECT_EQ(waits.back(), "pause 2000 | 4♠ 4♣ A♠ A♥ 3♠ 3♣ 2♠ 2♥ | You score 1 / one for last card");
  // No announcement clears itself after a pause of its own.
  for (const std::string& d : t_.Console.Delays()) EXPECT_NE(d.substr(0, 5), "1500 ");
  EXPECT_EQ(Engine(g_).Scores()[1], 4 * 2 + 1);
}

TEST_F(BriskPlay, TheComputersScoreWaitsForThePersonBeforeTheNextPrompt) {
  EXPECT_FALSE(Play("TS 5S QS KS", "5H 5C 2H 4H", true, "5s ts")) << t_.Console.LogText();
  const auto waits = Waits();
  ASSERT_GE(waits.size(), 1u);
  EXPECT_EQ(waits[0], "space | 5♠ 5♣ | I score 2 / a pair 2 / Press space");
  // The person's prompt comes only after that space.
  const auto& log = t_.Console.Log();
  const auto ten =
      std::find_if(log.begin(), log.end(), [](const auto& m) { return m.What == "key t"; });
  ASSERT_NE(ten, log.end());
  EXPECT_EQ(ten->Messages, "which card do you / want to play ? / enter card");
}

TEST_F(BriskPlay, FunctionKeysWorkAtTheAnnouncementsWait) {
  t_.Console.Type("5s").Function(scan::kF1).Function(scan::kF10);
  ASSERT_TRUE(Play("TS 5S QS KS", "5H 5C 2H 4H", true, ""));
  EXPECT_EQ(t_.Ended, GameEnd::kQuit);
  EXPECT_TRUE(t_.Console.ScriptDone());
  EXPECT_EQ(Engine(g_).Scores()[2], 2);  // the pair, pegged before the quit
  EXPECT_EQ(Engine(g_).State().Play.CardsPlayed, 2);
  EXPECT_EQ(testing::MessageLines(t_.Console), "I score 2 / a pair 2 / Press space");
}

}  // namespace
}  // namespace pegwarren

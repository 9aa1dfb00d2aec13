// F5 through the waiting routines: the coach page at the discard and in the
// play, what it counts as, and the help area given back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/play_fixture.h"
#include "input/discard_dialogue.h"
#include "input/events.h"
#include "input/play_dialogue.h"
#include "rules/coach.h"
#include "screen/card_table.h"
#include "screen/coach_page.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/play_position.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The help area's three rows as text, and all its cells.
std::vector<std::string> HelpRows(const ScriptedConsole& c) {
  std::vector<std::string> rows;
  for (int y = HelpArea.Y1; y <= HelpArea.Y2; ++y)
    rows.push_back(c.Text(HelpArea.X1, y, HelpArea.Width()));
  return rows;
}
std::vector<Cell> HelpCells(const ScriptedConsole& c) {
  std::vector<Cell> cells;
  for (int y = HelpArea.Y1; y <= HelpArea.Y2; ++y)
    for (int x = HelpArea.X1; x <= HelpArea.X2; ++x) cells.push_back(c.CellAt(x, y));
  return cells;
}
std::vector<std::string> Utf8(const std::vector<std::string>& cp437, std::size_t width) {
  std::vector<std::string> rows;
  for (const std::string& line : cp437)
    rows.push_back(Cp437ToUtf8(line + std::string(width - line.size(), ' ')));
  while (rows.size() < 3) rows.push_back(std::string(width, ' '));
  return rows;
}

// The script's key that leaves the page comes while the page is up: the
// help area is taken at every step of the script.
struct Watcher {
  explicit Watcher(ScriptedConsole& c) {
    c.BeforeEachStep([this](ScriptedConsole& console) { Seen.push_back(HelpRows(console)); });
  }
  std::vector<std::vector<std::string>> Seen;
};

class CoachAtTheDiscard : public ::testing::Test {
 protected:
  CoachAtTheDiscard() : game_(console_) {
    ApplyColourScheme(game_);
    testing::SetComputerDeals(game_, true);
    testing::SetHand(game_, kPerson, MakeRow("3S 5H 7C TD JS KH"));
    testing::SetHand(game_, kComputer, MakeRow("4C 6D QC QD"));
    testing::SetCrib(game_, MakeRow("2C 9D"));
    DrawTableLabels(game_);
    ShowHands(game_);
    // Something in the help area beforehand, to be given back.
    ShowHelp(game_, kHelpEnterCards);
  }
  void Run() {
    try {
      (void)DiscardDialogue(game_);
    } catch (const ScriptEnded&) {
    }
  }
  ScriptedConsole console_;
  Game game_;
};

TEST_F(CoachAtTheDiscard, ShowsTheSplitsUntilAKeyThenTheHelpAreaAsItWas) {
  const std::vector<Cell> before = HelpCells(console_);
  Watcher watch(console_);
  console_.Function(scan::kF5).Type("x");
  Run();
  ASSERT_EQ(watch.Seen.size(), 2u);
  const CardRow six = MakeRow("3S 5H 7C TD JS KH");
  EXPECT_EQ(watch.Seen[1], Utf8(DiscardCoachLines(six, false, BlankCard), HelpArea.Width()));
  EXPECT_EQ(HelpCells(console_), before);
  EXPECT_TRUE(game_.Helped);
  // The key that left the page named no card: the first card is still asked.
  EXPECT_EQ(console_.Text(MessageArea.X1, MessageArea.Y1, 13), "which is the ");
  EXPECT_EQ(Engine(game_).Hand(kPerson), six);
}

// The key that leaves the page is the prompt's too: "3s" typed at once
// both closes the page and names the three; a function key or space only
// closes it.
TEST_F(CoachAtTheDiscard, TheKeyThatLeavesThePageIsTakenByThePrompt) {
  Watcher watch(console_);
  console_.Function(scan::kF5).Type("3").Type("s");
  Run();
  ASSERT_EQ(watch.Seen.size(), 3u);
  EXPECT_NE(watch.Seen[1], watch.Seen[0]) << "the page was up for the 3";
  EXPECT_EQ(game_.Discarding.Crib[1], Harness::C("3S"));
  EXPECT_EQ(console_.Text(MessageArea.X1, MessageArea.Y1, 13), "which is the ");
  EXPECT_EQ(console_.Text(MessageArea.X1 + 13, MessageArea.Y1, 6), "second");
}

TEST(CoachAtADiscard, AFunctionKeyOrSpaceOnlyClosesThePage) {
  for (const bool space : {false, true}) {
    SCOPED_TRACE(space ? "space" : "F3");
    Harness h;
    Game& g = h.State;
    ApplyColourScheme(g);
    testing::SetComputerDeals(g, true);
    testing::SetHand(g, kPerson, MakeRow("3S 5H 7C TD JS KH"));
    DrawTableLabels(g);
    ShowHands(g);
    h.Console.Function(scan::kF5);
    if (space) {
      h.Console.Type(" ");
    } else {
      h.Console.Function(scan::kF3);
    }
    const bool soundBefore = g.SoundOn;
    try {
      (void)DiscardDialogue(g);
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(g.SoundOn, soundBefore) << "F3 closed the page and did nothing more";
    EXPECT_TRUE(g.Discarding.Crib[1].IsBlank());
    EXPECT_TRUE(g.HeldKeys.empty());
    EXPECT_EQ(h.Console.Text(MessageArea.X1, MessageArea.Y1 + 3, 3), "   ") << "nothing echoed";
  }
}

// The deal of the day is played alone: F5 brings no coach at a choice, F2
// no look at the computer's cards, F1 its help page but never the advice.
TEST_F(CoachAtTheDiscard, TheDealOfTheDayHasNoCoachNoRevealAndNoAdvice) {
  game_.Options.Daily = "2027-01-04";
  console_.Function(scan::kF5).Function(scan::kF2).Function(scan::kF1).Type("x");
  Run();
  EXPECT_FALSE(game_.Helped);
  EXPECT_FALSE(game_.RevealOn);
  EXPECT_FALSE(game_.Peeked);
  EXPECT_FALSE(game_.HelpOn);
}

// At the second card the six are the five in hand and the one laid away,
// and the splits with it are starred.
TEST_F(CoachAtTheDiscard, AtTheSecondCardTheCardLaidAwayIsCounted) {
  Watcher watch(console_);
  console_.Type("kh").Function(scan::kF5).Type("x");
  Run();
  ASSERT_EQ(watch.Seen.size(), 4u);
  const std::vector<std::string> page = Utf8(
      DiscardCoachLines(MakeRow("3S 5H 7C TD JS KH"), false, Harness::C("KH")), HelpArea.Width());
  EXPECT_EQ(watch.Seen[3], page);
  EXPECT_TRUE(page[1].find("*") != std::string::npos || page[2].find("*") != std::string::npos);
}

TEST(CoachPage, DiscardLinesFitTheHelpAreaBestFirst) {
  const CardRow six = MakeRow("3S 5H 7C TD JS KH");
  for (bool own : {true, false}) {
    const std::vector<std::string> lines = DiscardCoachLines(six, own, Harness::C("3S"));
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
      EXPECT_LE(static_cast<int>(line.size()), HelpArea.Width());
    const SplitAdvice best = RankedSplits(six, own)[0];
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%5.1f%+5.1f%5.1f", best.Hand, best.Crib, best.Net);
    const std::string first = Cp437ToUtf8(lines[1]);
    EXPECT_EQ(first.substr(0, 4),
              best.First == Harness::C("3S") || best.Second == Harness::C("3S") ? "* 1 " : "  1 ");
    EXPECT_NE(first.find(numbers), std::string::npos) << first;
  }
}

TEST(CoachPage, PlayLinesBestFirstOrGo) {
  PlayAdvice advice;
  advice.Count = 2;
  advice.Cards[1] = {2, Harness::C("TD"), 2.25};
  advice.Cards[2] = {1, Harness::C("4C"), -0.5};
  const std::vector<std::string> lines = PlayCoachLines(advice);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Cp437ToUtf8(lines[1]), "T♦ +2.2    4♣ -0.5");
  EXPECT_EQ(PlayCoachLines(PlayAdvice{}),
            std::vector<std::string>{"No card you hold keeps the count at 31 or below: say go."});
}

// In the play: the cards that fit, the one making 31 first; the page draws
// nothing from the game's random numbers, so the game goes on as it would.
TEST(CoachInThePlay, ShowsEachCardThatFitsBestFirst) {
  testing::PlayTable t;
  Game& g = t.State;
  testing::SetPlayPosition(g);
  DrawTableLabels(g);
  ShowHands(g);
  int draws = 0;
  t.Console.SetRandom([&draws](int) {
    ++draws;
    return 0;
  });
  Watcher watch(t.Console);
  t.Console.Function(scan::kF5).Type("x");
  try {
    (void)AskPlayerPlay(g, false);
  } catch (const ScriptEnded&) {
  }
  ASSERT_EQ(watch.Seen.size(), 2u);
  const PlayAdvice advice = RankedPlays(PersonsView(g));
  ASSERT_EQ(advice.Count, 3);
  EXPECT_EQ(advice.Cards[1].Advised.Name(), "TD");
  EXPECT_EQ(watch.Seen[1], Utf8(PlayCoachLines(advice), HelpArea.Width()));
  EXPECT_TRUE(g.Helped);
  EXPECT_EQ(draws, 0);
}

// In the play too: "td" typed as the page is up plays the ten.
TEST(CoachInThePlay, TheKeyThatLeavesThePageIsTakenByThePrompt) {
  testing::PlayTable t;
  Game& g = t.State;
  testing::SetPlayPosition(g);
  DrawTableLabels(g);
  ShowHands(g);
  Watcher watch(t.Console);
  t.Console.Function(scan::kF5).Type("t").Type("d");
  std::optional<int> slot;
  try {
    const SeatAnswer<PlayChoice> answer = AskPlayerPlay(g, false);
    if (answer.Chosen && !answer.Chosen->Go()) slot = answer.Chosen->Slot;
  } catch (const ScriptEnded&) {
  }
  ASSERT_EQ(watch.Seen.size(), 3u);
  EXPECT_NE(watch.Seen[1], watch.Seen[0]) << "the page was up for the t";
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(PlayerUnplayed(g)[*slot].Name(), "TD");
}

// From the count-up on F5 shows nothing and is no help.
TEST(CoachInTheCountUp, NoPageAndNoHelp) {
  Harness h;
  ShowHelp(h.State, kHelpCountUp);
  Watcher watch(h.Console);
  h.Console.Function(scan::kF5).Type(" ");
  (void)WaitToContinue(h.State, kHelpCountUp);
  ASSERT_EQ(watch.Seen.size(), 2u);
  EXPECT_EQ(watch.Seen[1], watch.Seen[0]);
  EXPECT_FALSE(h.State.Helped);
}

}  // namespace
}  // namespace pegwarren

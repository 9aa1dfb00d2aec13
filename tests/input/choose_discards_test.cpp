// The computer laying its two cards away, and the advice shown to the
// person at the first card.
#include "input/choose_discards.h"

#include <gtest/gtest.h>

#include "rules/discard_choice.h"
#include "rules/expert.h"
#include "screen/card_table.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

struct LayAwayCase {
  bool ComputerDeals;
  bool RevealOn;
  std::pair<int, int> Expected;
  int CribLine;
  const char* CribText;  // the crib line's first six columns
};

class ComputerLaysAwayTest : public ::testing::TestWithParam<LayAwayCase> {};

TEST_P(ComputerLaysAwayTest, ChoosesTheCardsThatShowOnTheDealersCribLineOnceLaidAway) {
  const LayAwayCase& c = GetParam();
  Harness h;
  Game& g = h.State;
  testing::SetComputerDeals(g, c.ComputerDeals);
  g.RevealOn = c.RevealOn;
  testing::SetHand(g, kComputer, MakeRow("7C 8C 9H JH QH KC"));
  testing::SetEngineForLayAway(g);
  const CardRow before = Engine(g).Hand(kComputer);

  const std::pair<int, int> away = ChooseDiscards(g, kComputer);
  EXPECT_EQ(away, c.Expected);
  EXPECT_EQ(Engine(g).Hand(kComputer), before) << "choosing lays nothing away";

  // Laid away as the deal lays them, the two show on the dealer's crib line.
  ASSERT_TRUE(Engine(g).LayAway(kComputer, before[away.first]).Accepted);
  ASSERT_TRUE(Engine(g).LayAway(kComputer, before[away.second]).Accepted);
  ShowCrib(g);
  EXPECT_EQ(Engine(g).State().Crib[1], before[c.Expected.first]);
  EXPECT_EQ(Engine(g).State().Crib[2], before[c.Expected.second]);
  for (int slot = 3; slot <= 6; ++slot) EXPECT_EQ(Engine(g).State().Crib[slot], BlankCard);

  EXPECT_EQ(h.RegionText(CardTable, 1, c.CribLine, 7), std::string(c.CribText) + " ");
  const int otherLine = c.CribLine == kComputerCribLine ? kPlayerCribLine : kComputerCribLine;
  EXPECT_EQ(h.RegionText(CardTable, 1, otherLine, 7), "       ");
  // Face down in the card back colour; face up in the suit colours.
  const int black = g.Colours.BlackSuitFore, red = g.Colours.RedSuitFore;
  const int firstColour = c.RevealOn ? (c.ComputerDeals ? black : red) : g.Colours.CardBackFore;
  EXPECT_EQ(h.RegionCell(CardTable, 1, c.CribLine).Foreground(), firstColour);
  EXPECT_EQ(h.RegionCell(CardTable, 1, c.CribLine).Background(), g.Colours.TableBack);
  EXPECT_EQ(h.RegionCell(CardTable, 4, c.CribLine).Foreground(),
            c.RevealOn ? (c.ComputerDeals ? black : red) : g.Colours.CardBackFore);
}

INSTANTIATE_TEST_SUITE_P(Deals, ComputerLaysAwayTest,
                         ::testing::Values(
                             // The computer's own crib: the seven and eight go.
                             LayAwayCase{true, false, {1, 2}, kComputerCribLine, "** ** "},
                             LayAwayCase{true, true, {1, 2}, kComputerCribLine, "7♣ 8♣ "},
                             // The person's crib: the jack and queen of hearts go.
                             LayAwayCase{false, false, {4, 5}, kPlayerCribLine, "** ** "},
                             LayAwayCase{false, true, {4, 5}, kPlayerCribLine, "J♥ Q♥ "}),
                         [](const auto& p) {
                           return std::string(p.param.ComputerDeals ? "ComputerDeals"
                                                                    : "PersonDeals") +
                                  (p.param.RevealOn ? "Revealed" : "Hidden");
                         });

// --- The advice for the person ---

TEST(DiscardAdvice, WithHelpOffChangesNothingVisible) {
  Harness h;
  Game& g = h.State;
  testing::SetComputerDeals(g, false);
  testing::SetHand(g, kPerson, MakeRow("2D 3S 4D 7C 8C QH"));
  ShowHands(g);
  const std::string text = h.Console.TextDump(), colours = h.Console.ColourDump();

  const std::pair<int, int> away = ChooseDiscards(g, kPerson);

  EXPECT_EQ(away, std::pair(4, 5));
  EXPECT_EQ(h.Console.TextDump(), text);
  EXPECT_EQ(h.Console.ColourDump(), colours);
  EXPECT_EQ(Engine(g).Hand(kPerson), MakeRow("2D 3S 4D 7C 8C QH"));
  EXPECT_EQ(Engine(g).State().Crib, CardRow{});
}

struct AdviceCase {
  bool ComputerDeals;
  const char* Line;           // the help area's first line
  int SecondCardColour;       // foreground of the second card
  int Fifteens, Runs, Total;  // the kept hand in the score table
};

class DiscardAdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(DiscardAdviceTest, ShowsTheSplitItsPointsAndTheKeptBreakdown) {
  const AdviceCase& c = GetParam();
  Harness h;
  Game& g = h.State;
  testing::SetComputerDeals(g, c.ComputerDeals);
  g.HelpOn = true;
  testing::SetHand(g, kPerson, MakeRow("2D 3S 4D 7C 8C QH"));

  ChooseDiscards(g, kPerson);

  // Column 22 is the blank behind the second card, where " scores " starts.
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 61), c.Line);
  EXPECT_EQ(h.RegionText(HelpArea, 62, 1, 16), std::string(16, ' '));
  EXPECT_EQ(h.RegionText(HelpArea, 1, 2, 77), std::string(77, ' '));
  // The cards in their suit colours, the words in the help colours.
  EXPECT_EQ(h.RegionCell(HelpArea, 12, 1).Foreground(), g.Colours.BlackSuitFore);
  EXPECT_EQ(h.RegionCell(HelpArea, 20, 1).Foreground(), c.SecondCardColour);
  for (int column : {1, 16, 24, 40}) {
    EXPECT_EQ(h.RegionCell(HelpArea, column, 1).Foreground(), g.Colours.HelpFore) << column;
    EXPECT_EQ(h.RegionCell(HelpArea, column, 1).Background(), g.Colours.HelpBack) << column;
  }

  // The kept two, three, four and eight: a fifteen and a run of three.
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 3, 2), std::to_string(c.Fifteens) + " ");
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 4, 2), "0 ");
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 5, 2), std::to_string(c.Runs) + " ");
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 6, 2), "0 ");
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 7, 2), "0 ");
  EXPECT_EQ(h.RegionText(ScoreTable, 13, 9, 2), std::to_string(c.Total) + " ");

  EXPECT_FALSE(g.HelpOn);
  EXPECT_EQ(h.RegionText(StatusLine, 5, 1, 9), "SOUND OFF");
  // Advice only: neither the hand nor the crib changes.
  EXPECT_EQ(Engine(g).Hand(kPerson), MakeRow("2D 3S 4D 7C 8C QH"));
  EXPECT_EQ(Engine(g).State().Crib, CardRow{});
}

INSTANTIATE_TEST_SUITE_P(
    Cribs, DiscardAdviceTest,
    ::testing::Values(
        // The person's own crib: seven and eight, the fifteen laid away.
        AdviceCase{false, "Discarding 7♣  and 8♣ scores 5 in hand and puts 2 in the crib", 0, 2, 3,
                   5},
        // The computer's crib: seven and the red queen, nothing given away.
        AdviceCase{true, "Discarding 7♣  and Q♥ scores 5 in hand and puts 0 in the crib", 4, 2, 3,
                   5}),
    [](const auto& p) {
      return std::string(p.param.ComputerDeals ? "ComputersCrib" : "PersonsCrib");
    });

// With the expert in play, both its own discards and the advice at the
// first card follow the expert's choice; the advice's text is the same.
TEST(ExpertDiscards, TheComputerAndTheAdviceFollowTheExpert) {
  // A hand on which the classic merit and the expert lay away different
  // cards, whoever deals: the expert weighs the turn-ups and the crib.
  const char* hand = "2H 4D 5C 6D JS JD";
  for (const bool computerDeals : {true, false}) {
    SCOPED_TRACE(computerDeals);
    const auto expert = ExpertDiscard(MakeRow(hand), /*ownCrib=*/!computerDeals);
    ASSERT_NE(expert, BestDiscard(MakeRow(hand), !computerDeals)) << "a hand where they differ";

    Harness h(1, GameOptions{.Opponent = OpponentKind::kExpert});
    Game& g = h.State;
    testing::SetComputerDeals(g, computerDeals);
    g.HelpOn = true;
    testing::SetHand(g, kPerson, MakeRow(hand));
    EXPECT_EQ(ChooseDiscards(g, kPerson), expert);
    const std::string line = h.RegionText(HelpArea, 1, 1, 61);
    EXPECT_EQ(line.rfind("Discarding ", 0), 0u) << line;
    EXPECT_NE(line.find(" in hand and puts "), std::string::npos) << line;

    Harness computer(1, GameOptions{.Opponent = OpponentKind::kExpert});
    testing::SetComputerDeals(computer.State,
                              !computerDeals);  // the same crib, seen from the computer
    testing::SetHand(computer.State, kComputer, MakeRow(hand));
    EXPECT_EQ(ChooseDiscards(computer.State, kComputer), expert);
  }
}

}  // namespace
}  // namespace pegwarren

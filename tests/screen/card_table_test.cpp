// The card table: single cards, the hand lines, the turn-up and the crib.
#include "screen/card_table.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/golden.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

constexpr int kCardBackAttribute = 0x25;  // CardBackFore 5 on TableBack 2
constexpr int kRedAttribute = 0x24;       // RedSuitFore 4 on TableBack 2
constexpr int kBlackAttribute = 0x20;     // BlackSuitFore 0 on TableBack 2

class CardTableTest : public ::testing::Test {
 protected:
  // The 18 cells of the six card slots of a line of the card area.
  std::string Line(int line) const { return h.RegionText(CardTable, 1, line, 18); }
  int Attribute(int column, int line) const {
    return h.RegionCell(CardTable, column, line).attribute;
  }

  // Six cards each, and a turn-up, as right after the deal.
  void Deal() {
    testing::SetHand(g, kPerson, MakeRow("AS 3H 5D 9C JS KH"));
    testing::SetHand(g, kComputer, MakeRow("2C 4D 6H 8S TC QD"));
    testing::SetTurnUp(g, Harness::C("7H"));
  }

  Harness h;
  Game& g = h.game;
};

struct GlyphCase {
  const char* card;
  std::uint8_t rank;
  std::uint8_t symbol;
  int foreground;
};

TEST_F(CardTableTest, DrawCardWritesRankSuitSymbolAndBlankInSuitColour) {
  const GlyphCase cases[] = {
      {"TH", 'T', 3, 4}, {"9D", '9', 4, 4}, {"AC", 'A', 5, 0}, {"KS", 'K', 6, 0}};
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.card);
    SelectCardTable(g);
    h.console.Foreground(15);
    DrawCard(g, Harness::C(c.card));
    const int attribute = 0x20 | c.foreground;
    EXPECT_EQ(h.RegionCell(CardTable, 1, 1), (Cell{c.rank, std::uint8_t(attribute)}));
    EXPECT_EQ(h.RegionCell(CardTable, 2, 1), (Cell{c.symbol, std::uint8_t(attribute)}));
    EXPECT_EQ(h.RegionCell(CardTable, 3, 1), (Cell{' ', std::uint8_t(attribute)}));
    EXPECT_EQ(h.console.Screen().CursorX(), 4);
    EXPECT_EQ(h.console.Screen().CurrentAttribute() & 0x0F, c.foreground) << "colour stays set";
  }
}

TEST_F(CardTableTest, InBlackAndWhiteBothSuitsAreBlackOnLightGrey) {
  g.ColourMode = false;
  ApplyColourScheme(g);
  SelectCardTable(g);
  DrawCard(g, Harness::C("KH"));
  DrawCard(g, Harness::C("KS"));
  for (int column = 1; column <= 6; ++column) EXPECT_EQ(Attribute(column, 1), 0x70) << column;
}

TEST_F(CardTableTest, ComputerHandIsFaceDownAndCompactsToTheLeft) {
  Deal();
  ShowHands(g);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** ** ** ** ");
  for (int column = 1; column <= 18; ++column)
    EXPECT_EQ(Attribute(column, kComputerHandLine), kCardBackAttribute) << column;

  // Two laid away, the gaps closed.
  testing::SetHand(g, kComputer, MakeRow("2C 6H 8S QD"));
  ShowHands(g);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** **       ");
}

TEST_F(CardTableTest, RevealShowsComputerHandAndTurnUpUntilItIsOff) {
  Deal();
  g.RevealOn = true;
  ShowHands(g);
  EXPECT_EQ(Line(kComputerHandLine), "2♣ 4♦ 6♥ 8♠ T♣ Q♦ ");
  EXPECT_EQ(Attribute(4, kComputerHandLine), kRedAttribute);
  EXPECT_EQ(Attribute(1, kComputerHandLine), kBlackAttribute);
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "7♥ ");

  g.RevealOn = false;
  ShowHands(g);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** ** ** ** ");
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "** ");
}

TEST_F(CardTableTest, PersonsHandIsAlwaysFaceUp) {
  Deal();
  ShowHands(g);
  EXPECT_EQ(Line(kPlayerHandLine), "A♠ 3♥ 5♦ 9♣ J♠ K♥ ");
  EXPECT_EQ(Attribute(4, kPlayerHandLine), kRedAttribute);
  EXPECT_EQ(Attribute(10, kPlayerHandLine), kBlackAttribute);
}

TEST_F(CardTableTest, TurnUpHiddenUntilTurnedOrRevealed) {
  Deal();
  ShowHands(g);
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "** ");
  EXPECT_EQ(Attribute(1, kTurnUpLine), kCardBackAttribute);

  g.TurnUpShown = true;
  ShowHands(g);
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "7♥ ");
  EXPECT_EQ(Attribute(2, kTurnUpLine), kRedAttribute);
}

TEST_F(CardTableTest, NoTurnUpYetLeavesItsPlaceBlank) {
  g.RevealOn = true;  // F2 before the first deal
  ShowHands(g);
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "   ");
  g.RevealOn = false;
  ShowHands(g);
  EXPECT_EQ(h.RegionText(CardTable, 1, kTurnUpLine, 3), "   ");
}

TEST_F(CardTableTest, CribIsHiddenFromBothOnTheDealersLine) {
  Deal();
  testing::SetCrib(g, MakeRow("4H 8D -- --"));  // the computer's two so far
  testing::SetComputerDeals(g, true);
  ShowCrib(g);
  EXPECT_EQ(Line(kComputerCribLine), "** **             ");
  EXPECT_EQ(Attribute(1, kComputerCribLine), kCardBackAttribute);
  EXPECT_EQ(Line(kPlayerCribLine), std::string(18, ' '));

  // The person's own discards are hidden too.
  testing::SetCrib(g, MakeRow("4H 8D 9C JS"));
  testing::SetComputerDeals(g, false);
  ShowHands(g);
  EXPECT_EQ(Line(kPlayerCribLine), "** ** ** **       ");

  g.RevealOn = true;
  ShowHands(g);
  EXPECT_EQ(Line(kPlayerCribLine), "4♥ 8♦ 9♣ J♠       ");
}

TEST_F(CardTableTest, DuringThePlayHandLinesShowTheUnplayedCards) {
  Deal();
  testing::SetHand(g, kPerson, MakeRow("AS 3H 5D 9C"));
  testing::SetHand(g, kComputer, MakeRow("2C 4D 6H 8S"));
  testing::SetUnplayed(g, kPerson, MakeRow("AS -- 5D 9C"));
  testing::SetUnplayed(g, kComputer, MakeRow("-- 4D 6H --"));
  ShowHands(g);
  EXPECT_EQ(Line(kPlayerHandLine), "A♠    5♦ 9♣       ");
  EXPECT_EQ(Line(kComputerHandLine), "   ** **          ");
}

TEST_F(CardTableTest, GoToHandLineFollowsTheScorer) {
  for (const auto& [scorer, line] :
       {std::pair{kComputer, kComputerHandLine}, std::pair{kPerson, kPlayerHandLine}}) {
    GoToHandLine(g, scorer);
    EXPECT_EQ(h.console.Screen().CurrentRegion(), CardTable);
    EXPECT_EQ(h.console.Screen().CursorX(), 1);
    EXPECT_EQ(h.console.Screen().CursorY(), line) << "scorer " << scorer;
  }
}

TEST_F(CardTableTest, LabelsClearTheWholeTable) {
  Deal();
  g.RevealOn = true;
  ShowHands(g);
  DrawTableLabels(g);
  const char* labels[] = {"My hand", "My crib", "Turn up", "layout", "Your crib", "Your hand"};
  for (int i = 0; i < 6; ++i) {
    const int line = 1 + 2 * i;
    const std::string label = labels[i];
    EXPECT_EQ(h.RegionText(CardTableWithLabels, 1, line, 36),
              label + std::string(36 - label.size(), ' '));
    if (line < 11) {
      EXPECT_EQ(h.RegionText(CardTableWithLabels, 1, line + 1, 36), std::string(36, ' '));
    }
    for (int column = 1; column <= 36; ++column)
      EXPECT_EQ(h.RegionCell(CardTableWithLabels, column, line).attribute, 0x2F);  // white on green
  }
}

TEST_F(CardTableTest, GoldenDealtTable) {
  Deal();
  testing::SetCrib(g, MakeRow("4H 8D -- --"));
  testing::SetComputerDeals(g, true);
  DrawTableLabels(g);
  ShowHands(g);
  testing::ExpectScreenMatchesGolden(h.console, "card_table_dealt");
}

}  // namespace
}  // namespace pegwarren

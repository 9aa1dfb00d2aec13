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

// An attribute holds the background in the high four bits and the foreground in the low four: 2 *
// 16 + 5 = 0x25.
constexpr int kCardBackAttribute = 0x25;  // CardBackFore 5 on TableBack 2
constexpr int kRedAttribute = 0x24;       // RedSuitFore 4 on TableBack 2
constexpr int kBlackAttribute = 0x20;     // BlackSuitFore 0 on TableBack 2

class CardTableTest : public ::testing::Test {
 protected:
  // The 18 cells of the six card slots of a line of the card area.
  std::string Line(int line) const { return h_.RegionText(CardTable, 1, line, 18); }
  // Column and line count from 1 within the card area, not the screen. A card takes three cells,
  // so the cards of a line start at columns 1, 4, 7, 10, 13 and 16.
  int Attribute(int column, int line) const {
    return h_.RegionCell(CardTable, column, line).Attribute;
  }

  // Six cards each, and a turn-up, as right after the deal.
  void Deal() {
    // This only sets the game's state; nothing appears until a test calls ShowHands or ShowCrib.
    testing::SetHand(g_, kPerson, MakeRow("AS 3H 5D 9C JS KH"));
    testing::SetHand(g_, kComputer, MakeRow("2C 4D 6H 8S TC QD"));
    testing::SetTurnUp(g_, Harness::C("7H"));
  }

  Harness h_;
  // Refers into h_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  Game& g_ = h_.State;
};

// Symbol is the suit's character in code page 437: 3 heart, 4 diamond, 5 club, 6 spade.
struct GlyphCase {
  const char* Card;
  std::uint8_t Rank;
  std::uint8_t Symbol;
  int Foreground;
};

TEST_F(CardTableTest, DrawCardWritesRankSuitSymbolAndBlankInSuitColour) {
  const GlyphCase cases[] = {
      {"TH", 'T', 3, 4}, {"9D", '9', 4, 4}, {"AC", 'A', 5, 0}, {"KS", 'K', 6, 0}};
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.Card);
    // Selecting the table again puts the cursor back at its first cell, so every case is drawn
    // over the one before and read from columns 1 to 3.
    SelectCardTable(g_);
    // White is set first so that the card's colour can only come from DrawCard itself.
    h_.Console.Foreground(15);
    DrawCard(g_, Harness::C(c.Card));
    // The table's green background, 2, sits in the high bits: a heart gives 0x20 | 4 = 0x24.
    const int attribute = 0x20 | c.Foreground;
    EXPECT_EQ(h_.RegionCell(CardTable, 1, 1), (Cell{c.Rank, std::uint8_t(attribute)}));
    EXPECT_EQ(h_.RegionCell(CardTable, 2, 1), (Cell{c.Symbol, std::uint8_t(attribute)}));
    EXPECT_EQ(h_.RegionCell(CardTable, 3, 1), (Cell{' ', std::uint8_t(attribute)}));
    EXPECT_EQ(h_.Console.Screen().CursorX(), 4);
    EXPECT_EQ(h_.Console.Screen().CurrentAttribute() & 0x0F, c.Foreground) << "colour stays set";
  }
}

TEST_F(CardTableTest, InBlackAndWhiteBothSuitsAreBlackOnLightGrey) {
  g_.ColourMode = false;
  // The flag alone changes no colours; the scheme has to be applied before the table is selected
  // and drawn.
  ApplyColourScheme(g_);
  SelectCardTable(g_);
  DrawCard(g_, Harness::C("KH"));
  DrawCard(g_, Harness::C("KS"));
  // Six columns cover both cards, each with its trailing blank. 0x70 is foreground 0 on background
  // 7, for the heart as for the spade.
  for (int column = 1; column <= 6; ++column) EXPECT_EQ(Attribute(column, 1), 0x70) << column;
}

TEST_F(CardTableTest, ComputerHandIsFaceDownAndCompactsToTheLeft) {
  Deal();
  ShowHands(g_);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** ** ** ** ");
  // The blanks between the backs are checked too, so the whole line must have the colour of the
  // backs.
  for (int column = 1; column <= 18; ++column)
    EXPECT_EQ(Attribute(column, kComputerHandLine), kCardBackAttribute) << column;

  // Two laid away, the gaps closed.
  testing::SetHand(g_, kComputer, MakeRow("2C 6H 8S QD"));
  // Four cards fill 12 cells; the last six must be blanked, or two backs of the earlier hand would
  // remain.
  ShowHands(g_);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** **       ");
}

TEST_F(CardTableTest, RevealShowsComputerHandAndTurnUpUntilItIsOff) {
  Deal();
  g_.RevealOn = true;
  ShowHands(g_);
  EXPECT_EQ(Line(kComputerHandLine), "2♣ 4♦ 6♥ 8♠ T♣ Q♦ ");
  // Column 4 is the rank of the second card, the 4 of diamonds, and column 1 that of the 2 of
  // clubs.
  EXPECT_EQ(Attribute(4, kComputerHandLine), kRedAttribute);
  EXPECT_EQ(Attribute(1, kComputerHandLine), kBlackAttribute);
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "7♥ ");

  // The turn-up has not been turned, so switching the reveal off must hide it again along with the
  // hand.
  g_.RevealOn = false;
  ShowHands(g_);
  EXPECT_EQ(Line(kComputerHandLine), "** ** ** ** ** ** ");
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "** ");
}

TEST_F(CardTableTest, PersonsHandIsAlwaysFaceUp) {
  Deal();
  ShowHands(g_);
  EXPECT_EQ(Line(kPlayerHandLine), "A♠ 3♥ 5♦ 9♣ J♠ K♥ ");
  EXPECT_EQ(Attribute(4, kPlayerHandLine), kRedAttribute);
  EXPECT_EQ(Attribute(10, kPlayerHandLine), kBlackAttribute);
}

TEST_F(CardTableTest, TurnUpHiddenUntilTurnedOrRevealed) {
  Deal();
  ShowHands(g_);
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "** ");
  EXPECT_EQ(Attribute(1, kTurnUpLine), kCardBackAttribute);

  // From here the card shows because it has been turned, with the reveal still off.
  testing::SetTurnedUp(g_, true);
  ShowHands(g_);
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "7♥ ");
  EXPECT_EQ(Attribute(2, kTurnUpLine), kRedAttribute);
}

TEST_F(CardTableTest, NoTurnUpYetLeavesItsPlaceBlank) {
  // A reveal has no card to show here, and a back would wrongly promise one: the place stays empty
  // either way.
  g_.RevealOn = true;  // F2 before the first deal
  ShowHands(g_);
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "   ");
  g_.RevealOn = false;
  ShowHands(g_);
  EXPECT_EQ(h_.RegionText(CardTable, 1, kTurnUpLine, 3), "   ");
}

TEST_F(CardTableTest, CribIsHiddenFromBothOnTheDealersLine) {
  Deal();
  // "--" stands for an empty place, so only two backs are expected.
  testing::SetCrib(g_, MakeRow("4H 8D -- --"));  // the computer's two so far
  testing::SetComputerDeals(g_, true);
  ShowCrib(g_);
  EXPECT_EQ(Line(kComputerCribLine), "** **             ");
  EXPECT_EQ(Attribute(1, kComputerCribLine), kCardBackAttribute);
  EXPECT_EQ(Line(kPlayerCribLine), std::string(18, ' '));

  // The person's own discards are hidden too.
  testing::SetCrib(g_, MakeRow("4H 8D 9C JS"));
  // The deal passes to the person, so the crib now belongs on the person's line. ShowHands draws
  // the crib as well as the hands.
  testing::SetComputerDeals(g_, false);
  ShowHands(g_);
  EXPECT_EQ(Line(kPlayerCribLine), "** ** ** **       ");

  g_.RevealOn = true;
  ShowHands(g_);
  EXPECT_EQ(Line(kPlayerCribLine), "4♥ 8♦ 9♣ J♠       ");
}

TEST_F(CardTableTest, DuringThePlayHandLinesShowTheUnplayedCards) {
  Deal();
  testing::SetHand(g_, kPerson, MakeRow("AS 3H 5D 9C"));
  testing::SetHand(g_, kComputer, MakeRow("2C 4D 6H 8S"));
  // Once unplayed cards are set they are shown in place of the hand. A played card leaves its
  // three cells blank and the others keep their places, unlike after the discard, when the hand
  // closes up.
  testing::SetUnplayed(g_, kPerson, MakeRow("AS -- 5D 9C"));
  testing::SetUnplayed(g_, kComputer, MakeRow("-- 4D 6H --"));
  ShowHands(g_);
  EXPECT_EQ(Line(kPlayerHandLine), "A♠    5♦ 9♣       ");
  EXPECT_EQ(Line(kComputerHandLine), "   ** **          ");
}

TEST_F(CardTableTest, GoToHandLineFollowsTheScorer) {
  for (const auto& [scorer, line] :
       {std::pair{kComputer, kComputerHandLine}, std::pair{kPerson, kPlayerHandLine}}) {
    GoToHandLine(g_, scorer);
    EXPECT_EQ(h_.Console.Screen().CurrentRegion(), CardTable);
    EXPECT_EQ(h_.Console.Screen().CursorX(), 1);
    EXPECT_EQ(h_.Console.Screen().CursorY(), line) << "scorer " << scorer;
  }
}

TEST_F(CardTableTest, LabelsClearTheWholeTable) {
  Deal();
  g_.RevealOn = true;
  ShowHands(g_);
  DrawTableLabels(g_);
  const char* labels[] = {"My hand", "My crib", "Turn up", "layout", "Your crib", "Your hand"};
  for (int i = 0; i < 6; ++i) {
    const int line = 1 + 2 * i;
    const std::string label = labels[i];
    // The label must be followed by blanks to the full width of 36, which also proves that the
    // cards drawn before are gone.
    EXPECT_EQ(h_.RegionText(CardTableWithLabels, 1, line, 36),
              label + std::string(36 - label.size(), ' '));
    if (line < 11) {
      EXPECT_EQ(h_.RegionText(CardTableWithLabels, 1, line + 1, 36), std::string(36, ' '));
    }
    for (int column = 1; column <= 36; ++column)
      EXPECT_EQ(h_.RegionCell(CardTableWithLabels, column, line).Attribute,
                0x2F);  // white on green
  }
}

TEST_F(CardTableTest, GoldenDealtTable) {
  Deal();
  testing::SetCrib(g_, MakeRow("4H 8D -- --"));
  testing::SetComputerDeals(g_, true);
  // The labels must come first: drawing them clears the table and would wipe out the hands.
  DrawTableLabels(g_);
  ShowHands(g_);
  testing::ExpectScreenMatchesGolden(h_.Console, "card_table_dealt");
}

}  // namespace
}  // namespace pegwarren

/*
 * Checks how the colour scheme follows the display mode, and how the selectors make a region of
 * the screen current. The scheme tests set ColourMode and then call ApplyColourScheme, which
 * refills State.Colours; without that call the flag alone would not change the values they read.
 * The selector cases share one test body, which gives the console known colours before the
 * selector runs and reads the region, cursor and attribute after it.
 */
#include "screen/regions.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

TEST(ColourScheme, BlackAndWhiteIsBlackOnLightGreyEverywhere) {
  Harness h;
  h.State.ColourMode = false;
  ApplyColourScheme(h.State);
  const ColourScheme& c = h.State.Colours;
  for (int back : {c.PlayerTrackBack, c.ComputerTrackBack, c.StatusBack, c.MessageBack, c.TableBack,
                   c.ScoreBack, c.HelpBack})
    EXPECT_EQ(back, 15);
  for (int fore : {c.PlayerTrackFore, c.ComputerTrackFore, c.StatusFore, c.MessageFore, c.TableFore,
                   c.ScoreFore, c.HelpFore, c.BlackSuitFore, c.RedSuitFore, c.CardBackFore})
    EXPECT_EQ(fore, 0);
}

TEST(ColourScheme, ColourModeRestoresTheColourDisplayValues) {
  Harness h;
  // Black and white comes first so that the second call has to write the colour values back;
  // values left from the start of the Harness cannot satisfy the test.
  h.State.ColourMode = false;
  ApplyColourScheme(h.State);
  h.State.ColourMode = true;
  ApplyColourScheme(h.State);
  const ColourScheme& c = h.State.Colours;
  EXPECT_EQ(c.PlayerTrackBack, 6);
  EXPECT_EQ(c.ComputerTrackBack, 4);
  EXPECT_EQ(c.StatusBack, 5);
  EXPECT_EQ(c.TableBack, 2);
  EXPECT_EQ(c.ScoreBack, 1);
  EXPECT_EQ(c.HelpBack, 3);
  EXPECT_EQ(c.RedSuitFore, 4);
  EXPECT_EQ(c.CardBackFore, 5);
}

struct SelectorCase {
  const char* Name;
  void (*Select)(Game&);
  Region Selected;
  int Background, Foreground;  // -1: left as it was
};

class SelectorTest : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(SelectorTest, SelectsItsRegionAndColoursWithoutClearing) {
  const SelectorCase s = GetParam();
  Harness h;
  h.Console.Write("untouched");
  // Colours 7 and 9 occur in no case's expected values, so finding them afterwards proves that the
  // selector left them alone.
  h.Console.Background(7);
  h.Console.Foreground(9);
  s.Select(h.State);
  EXPECT_EQ(h.Console.Screen().CurrentRegion(), s.Selected);
  EXPECT_EQ(h.Console.Screen().CursorX(), 1);
  const auto attribute = h.Console.Screen().CurrentAttribute();
  // Bits 4 to 6 hold the background and bits 0 to 3 the foreground: CardTable gives 0x29, so 2 and
  // the old 9.
  EXPECT_EQ((attribute >> 4) & 7, s.Background < 0 ? 7 : s.Background % 8);
  EXPECT_EQ(attribute & 15, s.Foreground < 0 ? 9 : s.Foreground);
  EXPECT_EQ(h.Console.Text(1, 1, 9), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Selectors, SelectorTest,
    ::testing::Values(SelectorCase{"Message", SelectMessageArea, MessageArea, 6, 0},
                      SelectorCase{"Help", SelectHelpArea, HelpArea, 3, 0},
                      SelectorCase{"CardTable", SelectCardTable, CardTable, 2, -1},
                      SelectorCase{"PegBoard", SelectPegBoard, PegBoard, -1, -1}),
    [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace pegwarren

/*
 * Writes text through a region of an 80x25 screen and reads the cells back to check wrapping,
 * scrolling, clearing, colours and the change counter, then checks the code page 437 conversions.
 * Two coordinate systems meet here, both counted from 1: GoTo and the cursor are relative to the
 * region, while SetRegion and At use screen cells. Colours are state of the screen that applies to
 * whatever is written, cleared or scrolled in afterwards, so tests set them before the call they
 * examine.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace pegwarren {
namespace {

// The raw codes of cells x1..x2 of screen row y.
std::string RowText(const TextScreen& s, int y, int x1, int x2) {
  // Takes screen cells, not region cells, so a test can also look just outside the window.
  std::string out;
  for (int x = x1; x <= x2; ++x) out += static_cast<char>(s.At(x, y).Code);
  return out;
}

// A 10x3 window at columns 10-19, rows 5-7: small enough to see every edge.
class WindowTest : public ::testing::Test {
 protected:
  // An accepted region puts the cursor at its top left, so each test starts writing at screen cell
  // 10,5.
  void SetUp() override { s_.SetRegion(10, 5, 19, 7); }
  TextScreen s_;
};

TEST_F(WindowTest, WritesAtTheCursorInRegionCoordinates) {
  // Region cell 3,2 is screen column 10+3-1 = 12 and row 5+2-1 = 6, the fourth cell of the text
  // read back from column 9.
  s_.GoTo(3, 2);
  s_.Write("ab");
  EXPECT_EQ(RowText(s_, 6, 9, 15), "   ab  ");
  EXPECT_EQ(s_.CursorX(), 5);
  EXPECT_EQ(s_.CursorY(), 2);
}

TEST_F(WindowTest, WrapsAtTheRightEdgeOnlyWhenMoreTextComes) {
  s_.Write("0123456789");  // exactly fills line 1
  EXPECT_EQ(s_.CursorY(), 1) << "the wrap waits for the next character";
  s_.Write("AB");
  EXPECT_EQ(RowText(s_, 5, 10, 19), "0123456789");
  EXPECT_EQ(RowText(s_, 6, 10, 13), "AB  ");
  EXPECT_EQ(s_.At(20, 5).Code, ' ') << "nothing is written right of the region";
}

TEST_F(WindowTest, FullLineThenEndLineLeavesNoEmptyLine) {
  s_.Write("0123456789");
  // The full line has left a wrap pending. EndLine must take its place, not add to it, or the x
  // would land on row 7.
  s_.EndLine();
  s_.Write("x");
  EXPECT_EQ(RowText(s_, 6, 10, 10), "x");
}

TEST_F(WindowTest, EndLineOnTheLastLineScrollsOnlyTheRegion) {
  s_.Write("one");
  s_.EndLine();
  s_.Write("two");
  s_.EndLine();
  s_.Write("three");
  // Set before the scroll because the fresh line takes the colours current at that moment. Lines
  // that move up keep their own, hence 0 on row 6.
  s_.Background(4);
  s_.EndLine();  // scrolls: "one" goes, a fresh line in the current colours appears
  s_.Write("four");
  EXPECT_EQ(RowText(s_, 5, 10, 14), "two  ");
  EXPECT_EQ(RowText(s_, 6, 10, 14), "three");
  EXPECT_EQ(RowText(s_, 7, 10, 14), "four ");
  EXPECT_EQ(s_.At(19, 7).Background(), 4);
  EXPECT_EQ(s_.At(19, 6).Background(), 0);
  EXPECT_EQ(s_.At(10, 4).Code, ' ');
  EXPECT_EQ(s_.At(10, 8).Code, ' ');
}

TEST_F(WindowTest, WritingPastTheLastCellScrollsToo) {
  s_.GoTo(1, 3);
  // The ten digits fill the last line without scrolling. The x forces the scroll, which lifts them
  // to row 6 and leaves row 7 for "xy".
  s_.Write("0123456789xy");
  EXPECT_EQ(RowText(s_, 6, 10, 19), "0123456789");
  EXPECT_EQ(RowText(s_, 7, 10, 12), "xy ");
}

TEST_F(WindowTest, ClearFillsTheRegionInTheCurrentColoursAndHomesTheCursor) {
  TextScreen& screen = s_;
  // The region is widened to the whole screen to put text outside the window, then narrowed again,
  // to show that the clear does not reach it.
  screen.SetRegion(1, 1, 80, 25);
  screen.Write("outside");
  screen.SetRegion(10, 5, 19, 7);
  screen.Write("inside");
  screen.Background(2);
  screen.Foreground(14);
  screen.GoTo(4, 3);
  screen.ClearRegion();
  EXPECT_EQ(screen.CursorX(), 1);
  EXPECT_EQ(screen.CursorY(), 1);
  for (int y = 5; y <= 7; ++y)
    for (int x = 10; x <= 19; ++x) {
      // 0x2E is background 2 in the high four bits and foreground 14 in the low four.
      EXPECT_EQ(screen.At(x, y), (Cell{' ', 0x2E})) << x << "," << y;
    }
  EXPECT_EQ(RowText(screen, 1, 1, 7), "outside");
  EXPECT_EQ(screen.At(9, 5).Attribute, 0x07);
}

TEST_F(WindowTest, ClearToEndOfLineStopsAtTheRightEdgeAndKeepsTheCursor) {
  TextScreen& screen = s_;
  screen.SetRegion(1, 1, 80, 25);
  screen.GoTo(1, 6);
  screen.Write(std::string(30, '#'));
  screen.SetRegion(10, 5, 19, 7);
  screen.GoTo(4, 2);
  screen.ClearToEndOfLine();
  // Region column 4 is screen column 13, so columns 13 to 19 are blanked: 12 marks stay on the
  // left, then 7 blanks, then the marks from column 20 on.
  EXPECT_EQ(RowText(screen, 6, 1, 22), "############       ###");
  EXPECT_EQ(screen.CursorX(), 4);
  EXPECT_EQ(screen.CursorY(), 2);
}

TEST_F(WindowTest, CursorMovesOutsideTheRegionAreIgnored) {
  s_.GoTo(5, 2);
  // One step past each edge, and a negative column. Such a move is dropped whole and not clamped,
  // so the valid coordinate of the pair is not applied either.
  for (auto [x, y] : {std::pair{0, 1}, {11, 1}, {1, 4}, {1, 0}, {-3, 2}}) {
    s_.GoTo(x, y);
    EXPECT_EQ(s_.CursorX(), 5);
    EXPECT_EQ(s_.CursorY(), 2);
  }
  s_.GoTo(10, 3);
  EXPECT_EQ(s_.CursorX(), 10);
  EXPECT_EQ(s_.CursorY(), 3);
}

struct RegionCase {
  int X1, Y1, X2, Y2;
  bool Accepted;
};

class SetRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(SetRegionTest, AcceptsOnlyWindowsOnTheScreen) {
  const RegionCase c = GetParam();
  TextScreen s;
  s.SetRegion(2, 9, 24, 19);
  // Moves the cursor off the corner so that the last check can tell the cases apart: 1 after an
  // accepted region, still 3 after a refused one.
  s.GoTo(3, 3);
  s.SetRegion(c.X1, c.Y1, c.X2, c.Y2);
  const Region want = c.Accepted ? Region{c.X1, c.Y1, c.X2, c.Y2} : Region{2, 9, 24, 19};
  EXPECT_EQ(s.CurrentRegion(), want);
  EXPECT_EQ(s.CursorX(), c.Accepted ? 1 : 3);
}

// A single cell is the smallest window allowed. The refused ones start before 1, end past 80 or
// 25, or have an end before their start.
INSTANTIATE_TEST_SUITE_P(
    Windows, SetRegionTest,
    ::testing::Values(RegionCase{1, 1, 80, 25, true}, RegionCase{5, 5, 5, 5, true},
                      RegionCase{0, 1, 80, 25, false}, RegionCase{1, 0, 80, 25, false},
                      RegionCase{1, 1, 81, 25, false}, RegionCase{1, 1, 80, 26, false},
                      RegionCase{10, 5, 9, 5, false}, RegionCase{10, 6, 12, 5, false}),
    [](const auto& p) {
      const RegionCase& c = p.param;
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so a negative coordinate added above would need another spelling.
      return "from_" + std::to_string(c.X1) + "_" + std::to_string(c.Y1) + "_to_" +
             std::to_string(c.X2) + "_" + std::to_string(c.Y2);
    });

struct ColourCase {
  int Foreground, Background;
  int ShownForeground, ShownBackground;
  bool Blinks;
};

class ColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourTest, ForegroundAbove15BlinksAndBackgroundIsModulo8) {
  // The low four bits of the foreground give the colour shown and any value above 15 adds the
  // blink: 132 shows 4 and 16 shows 0, both blinking. A background of 9 shows 1.
  const ColourCase c = GetParam();
  TextScreen s;
  s.Foreground(c.Foreground);
  s.Background(c.Background);
  s.Write("x");
  const Cell& cell = s.At(1, 1);
  EXPECT_EQ(cell.Foreground(), c.ShownForeground);
  EXPECT_EQ(cell.Background(), c.ShownBackground);
  EXPECT_EQ(cell.Blinks(), c.Blinks);
}

INSTANTIATE_TEST_SUITE_P(Palette, ColourTest,
                         ::testing::Values(ColourCase{0, 0, 0, 0, false},
                                           ColourCase{15, 7, 15, 7, false},
                                           ColourCase{14, 15, 14, 7, false},  // grey
                                           ColourCase{128, 6, 0, 6, true},    // black + 128
                                           ColourCase{132, 3, 4, 3, true},    // red + 128
                                           ColourCase{16, 9, 0, 1, true}),
                         [](const auto& p) {
                           return "foreground_" + std::to_string(p.param.Foreground) +
                                  "_background_" + std::to_string(p.param.Background);
                         });

TEST(TextScreen, BlinkIsDroppedWhenAPlainColourFollows) {
  TextScreen s;
  s.Foreground(4 + 128);
  s.Write("a");
  s.Foreground(4);
  s.Write("b");
  // Blinking belongs to the cell as written, so the later change of colour leaves the first letter
  // blinking.
  EXPECT_TRUE(s.At(1, 1).Blinks());
  EXPECT_FALSE(s.At(2, 1).Blinks());
}

TEST(TextScreen, IntegersAreWrittenAsPlainDigits) {
  TextScreen s;
  s.WriteInt(0);
  s.Write(" ");
  s.WriteInt(127);
  s.Write(" ");
  s.WriteInt(-5);
  EXPECT_EQ(RowText(s, 1, 1, 9), "0 127 -5 ");
}

TEST(TextScreen, VersionGrowsOnlyWhenACellChanges) {
  TextScreen s;
  const auto before = s.Version();
  s.Write(" ");  // the same blank on the same colours
  // The cursor has moved, but a cell rewritten with the same code and colours does not count as a
  // change.
  EXPECT_EQ(s.Version(), before);
  s.Write("x");
  EXPECT_GT(s.Version(), before);
}

TEST(Cp437, GlyphsOfTheGameHaveTheirUnicodeCharacters) {
  const std::pair<int, char32_t> glyphs[] = {
      {3, U'\u2665'},   {4, U'\u2666'},   {5, U'\u2663'},   {6, U'\u2660'},   {179, U'\u2502'},
      {194, U'\u252C'}, {196, U'\u2500'}, {197, U'\u253C'}, {254, U'\u25A0'}, {'A', U'A'}};
  for (auto [code, unicode] : glyphs)
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(code)), unicode) << code;
  // The hex escape ends at T, which is no hex digit, so the string is code 3 followed by a letter.
  EXPECT_EQ(Cp437ToUtf8("\x03T"), "\u2665T");
}

TEST(Cp437, EveryCodeHasAPrintableAsciiStandIn) {
  // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
  // loop.
  for (int code = 0; code < 256; ++code) {
    const char c = Cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= 32 && c < 127) << code;
  }
}

}  // namespace
}  // namespace pegwarren

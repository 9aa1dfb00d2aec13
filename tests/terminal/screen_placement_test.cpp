/*
 * Checks where the game's 80x25 screen lands in a terminal, and what is shown when it has no room.
 * PlaceScreen yields a placement that converts screen rows and columns, counted from 1, to
 * terminal cells counted from 0, and turns mouse cells back into screen cells counted from 0. With
 * 24 lines one screen row is left out, so the conversions have to agree on the gap. TooSmallLines
 * covers the sizes that are refused, choosing and breaking a message to suit the space.
 */
#include "terminal/screen_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_screen.h"

namespace pegwarren {
namespace {

TEST(PlaceScreenTest, CentresFitsOrRefuses) {
  struct Case {
    int Columns, Lines;
    bool Fits;
    int Left, Top;
    bool LeavesOutRow24;
  };
  // Spare room is halved and rounded down: 100x30 leaves 20 columns and 5 lines, so the screen
  // starts at 10,2, while the single spare column and line of 81x26 leave it at 0,0.
  const Case cases[] = {
      {80, 25, true, 0, 0, false},  {80, 24, true, 0, 0, true},   {100, 30, true, 10, 2, false},
      {81, 26, true, 0, 0, false},  {120, 24, true, 20, 0, true}, {79, 25, false, 0, 0, false},
      {80, 23, false, 0, 0, false}, {0, 0, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const ScreenPlacement p = PlaceScreen(c.Columns, c.Lines);
    EXPECT_EQ(p.Fits, c.Fits) << c.Columns << "x" << c.Lines;
    // A refused size promises nothing about the other fields, and the zeros in its table row are
    // only fillers.
    if (!c.Fits) continue;
    EXPECT_EQ(p.Left, c.Left) << c.Columns << "x" << c.Lines;
    EXPECT_EQ(p.Top, c.Top) << c.Columns << "x" << c.Lines;
    EXPECT_EQ(p.LeavesOutRow24, c.LeavesOutRow24) << c.Columns << "x" << c.Lines;
  }
}

TEST(PlaceScreenTest, TwentyFourLinesShowRowsOneToTwentyThreeAndTwentyFive) {
  const ScreenPlacement p = PlaceScreen(80, 24);
  EXPECT_EQ(p.TerminalRow(1), 0);
  EXPECT_EQ(p.TerminalRow(23), 22);
  // -1 marks a row that is not drawn. Row 25 moves up into the place row 24 would have had,
  // terminal row 23.
  EXPECT_EQ(p.TerminalRow(24), -1);
  EXPECT_EQ(p.TerminalRow(25), 23);
  EXPECT_EQ(p.TerminalRow(0), -1);
  EXPECT_EQ(p.TerminalRow(26), -1);
}

TEST(PlaceScreenTest, NothingIsShownOnATooSmallTerminal) {
  const ScreenPlacement p = PlaceScreen(70, 20);
  for (int row = 1; row <= kScreenHeight; ++row) EXPECT_EQ(p.TerminalRow(row), -1) << row;
}

TEST(PlaceScreenTest, MouseCellsAreTheScreenCellsDrawnThere) {
  // Wherever a screen cell is drawn, a mouse report from that terminal cell
  // names it again.
  for (auto [columns, lines] : {std::pair{80, 25}, {80, 24}, {100, 30}, {91, 40}}) {
    // 91x40 has odd margins on both axes, 11 columns and 15 lines, so a rounding difference
    // between the two directions would show here.
    const ScreenPlacement p = PlaceScreen(columns, lines);
    for (int y = 1; y <= kScreenHeight; ++y) {
      const int row = p.TerminalRow(y);
      // Row 24 has no terminal cell on 24 lines, so there is nothing to map back.
      if (row < 0) continue;
      for (int x = 1; x <= kScreenWidth; ++x) {
        const ScreenCellIndex cell = p.ScreenCellAt(p.TerminalColumn(x), row);
        ASSERT_EQ(cell, (ScreenCellIndex{x - 1, y - 1})) << columns << "x" << lines;
      }
    }
  }
}

TEST(PlaceScreenTest, MouseOffTheScreenIsHeldAtItsEdge) {
  const ScreenPlacement p = PlaceScreen(100, 30);
  // The screen covers terminal columns 10 to 89 and rows 2 to 26 here. Each axis is held on its
  // own, so -5,500 gives the first column and the last row.
  EXPECT_EQ(p.ScreenCellAt(0, 0), (ScreenCellIndex{0, 0}));
  EXPECT_EQ(p.ScreenCellAt(99, 29), (ScreenCellIndex{79, 24}));
  EXPECT_EQ(p.ScreenCellAt(-5, 500), (ScreenCellIndex{0, 24}));
}

TEST(TooSmallMessageTest, NamesTheSizeNeededAndTheSizeThere) {
  EXPECT_EQ(TooSmallMessage(70, 20),
            "Pegwarren needs a terminal of at least 80x24; this one is 70x20.");
}

TEST(TooSmallLinesTest, TheLongestFormThatFitsBrokenBetweenWords) {
  struct Case {
    int Columns, Lines;
    std::vector<std::string> Shown;
  };
  // The neighbouring sizes pin the switch points. The full sentence is 63 characters for 63x1 and
  // just fits, but at 62x1 a shorter form is needed; the form for 35x1 is 35 long, so 34 columns
  // drop to the bare size. More lines let a longer form return, as at 30x3. Under five columns
  // 80x24 itself is broken, which takes two lines at 3 or 4 columns and three lines at 2.
  const Case cases[] = {
      {80, 23, {"Pegwarren needs a terminal of at least 80x24; this one is 80x23."}},
      {63, 1, {"Pegwarren needs a terminal of at least 80x24; this one is 63x1."}},
      {62, 1, {"Pegwarren needs at least 80x24; this is 62x1."}},
      {40, 1, {"Needs at least 80x24; this is 40x1."}},
      {39, 1, {"Needs at least 80x24; this is 39x1."}},
      {35, 1, {"Needs at least 80x24; this is 35x1."}},
      {34, 1, {"Needs 80x24"}},
      {30, 3, {"Pegwarren needs a terminal of", "at least 80x24; this one is", "30x3."}},
      {20, 3, {"Pegwarren needs at", "least 80x24; this is", "20x3."}},
      {11, 1, {"Needs 80x24"}},
      {10, 1, {"80x24"}},
      {5, 1, {"80x24"}},
      {5, 9, {"Needs", "80x24"}},
      {4, 2, {"80", "x24"}},
      {3, 25, {"80", "x24"}},
      {2, 3, {"80", "x", "24"}},
      {2, 25, {"80", "x", "24"}},
      {4, 1, {}},
      {3, 1, {}},
      {2, 2, {}},
      {1, 25, {}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TooSmallLines(c.Columns, c.Lines), c.Shown) << c.Columns << "x" << c.Lines;
  }
}

TEST(TooSmallLinesTest, BelowFiveColumnsTheSizeWholeOrNothing) {
  for (int columns = 0; columns <= 4; ++columns) {
    for (int lines = 0; lines <= 30; ++lines) {
      const std::vector<std::string> shown = TooSmallLines(columns, lines);
      const std::string at = std::to_string(columns) + "x" + std::to_string(lines);
      ASSERT_LE(shown.size(), static_cast<std::size_t>(std::max(lines, 0))) << at;
      std::string joined;
      for (const std::string& line : shown) {
        ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << at;
        joined += line;
      }
      // The pieces are joined without a separator, so a size that lost its end, such as 80 alone,
      // fails here.
      ASSERT_TRUE(joined.empty() || joined == "80x24") << at << ": " << joined;
    }
  }
}

TEST(TooSmallLinesTest, FitsEverySizeDownToFiveByOneAndNamesTheSizeNeeded) {
  for (int columns = 5; columns <= 120; ++columns) {
    for (int lines = 1; lines <= 30; ++lines) {
      // Sizes where the screen itself fits never need the message.
      if (PlaceScreen(columns, lines).Fits) continue;
      const std::vector<std::string> shown = TooSmallLines(columns, lines);
      const std::string at = std::to_string(columns) + "x" + std::to_string(lines);
      ASSERT_FALSE(shown.empty()) << at;
      ASSERT_LE(shown.size(), static_cast<std::size_t>(lines)) << at;
      bool namesSize = false;
      for (const std::string& line : shown) {
        ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << at;
        // The empty test comes first because front and back are undefined on an empty string.
        ASSERT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << at;
        // From five columns up the size must stand unbroken on one line, unlike in the narrower
        // case above.
        namesSize = namesSize || line.find("80x24") != std::string::npos;
      }
      ASSERT_TRUE(namesSize) << at;
    }
  }
}

}  // namespace
}  // namespace pegwarren

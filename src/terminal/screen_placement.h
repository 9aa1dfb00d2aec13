// Where the 80x25 screen sits on a terminal of any size.
//
// A larger terminal shows the screen centred. Many terminals open at 80x24,
// one row short: there the screen's row 24, which the game only ever clears,
// is left out, and rows 1-23 and 25 fill the terminal. Anything smaller
// cannot show the game, and a line saying so takes the screen's place.
#pragma once

#include <string>
#include <vector>

namespace pegwarren {

inline constexpr int kRowLeftOutOn24Lines = 24;

struct ScreenCellIndex {
  int Column = 0;  // 0-based screen cell, as the mouse driver takes it
  int Row = 0;
  bool operator==(const ScreenCellIndex&) const = default;
};

struct ScreenPlacement {
  bool Fits = false;
  int Columns = 0, Lines = 0;  // the terminal's size
  int Left = 0, Top = 0;       // terminal cell (0-based) of screen cell (1, 1)
  bool LeavesOutRow24 = false;

  // The terminal row (0-based) of a screen row (1-based), or -1 when that
  // row is not shown.
  int TerminalRow(int screenRow) const;
  int TerminalColumn(int screenColumn) const { return Left + screenColumn - 1; }
  // The screen cell under a terminal cell (both 0-based); positions off the
  // screen are taken to its nearest edge, as a mouse driver holds its pointer.
  ScreenCellIndex ScreenCellAt(int terminalColumn, int terminalRow) const;
};

ScreenPlacement PlaceScreen(int columns, int lines);

// The message shown while the terminal is too small, in its long form.
std::string TooSmallMessage(int columns, int lines);
// The message laid out on a terminal of that size: the long form where it
// fits, broken between words, else the longest shorter form that does.
// Every form names the size needed; the shortest is that size alone, which
// fits down to 5x1. Narrower, the size is broken over lines ("80" above
// "x24", or "80", "x", "24" on two columns); where even that does not fit,
// nothing is shown rather than a part of it that reads as another size.
std::vector<std::string> TooSmallLines(int columns, int lines);

}  // namespace pegwarren

#include "terminal/screen_placement.h"

#include <algorithm>

#include "console/text_screen.h"

namespace pegwarren {

namespace {
constexpr int kMinimumLines = kScreenHeight - 1;
}  // namespace

ScreenPlacement PlaceScreen(int columns, int lines) {
  ScreenPlacement placement;
  placement.columns = columns;
  placement.lines = lines;
  placement.fits = columns >= kScreenWidth && lines >= kMinimumLines;
  if (!placement.fits) return placement;
  placement.left = (columns - kScreenWidth) / 2;
  placement.leaves_out_row_24 = lines < kScreenHeight;
  placement.top = placement.leaves_out_row_24 ? 0 : (lines - kScreenHeight) / 2;
  return placement;
}

int ScreenPlacement::TerminalRow(int screen_row) const {
  if (!fits || screen_row < 1 || screen_row > kScreenHeight) return -1;
  if (!leaves_out_row_24) return top + screen_row - 1;
  if (screen_row == kRowLeftOutOn24Lines) return -1;
  return screen_row < kRowLeftOutOn24Lines ? screen_row - 1 : screen_row - 2;
}

ScreenCellIndex ScreenPlacement::ScreenCellAt(int terminal_column, int terminal_row) const {
  ScreenCellIndex cell;
  cell.column = std::clamp(terminal_column - left, 0, kScreenWidth - 1);
  if (leaves_out_row_24) {
    // Terminal rows 0-22 are screen rows 1-23; the last one is row 25.
    cell.row =
        terminal_row >= kRowLeftOutOn24Lines - 1 ? kScreenHeight - 1 : std::max(terminal_row, 0);
  } else {
    cell.row = std::clamp(terminal_row - top, 0, kScreenHeight - 1);
  }
  return cell;
}

std::string TooSmallMessage(int columns, int lines) {
  return "Pegwarren needs a terminal of at least " + std::to_string(kScreenWidth) + "x" +
         std::to_string(kMinimumLines) + "; this one is " + std::to_string(columns) + "x" +
         std::to_string(lines) + ".";
}

}  // namespace pegwarren

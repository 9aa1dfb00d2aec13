#include "terminal/screen_placement.h"

#include <algorithm>

#include "console/text_screen.h"

namespace pegwarren {

namespace {
constexpr int kMinimumLines = kScreenHeight - 1;
}  // namespace

ScreenPlacement PlaceScreen(int columns, int lines) {
  ScreenPlacement placement;
  placement.Columns = columns;
  placement.Lines = lines;
  placement.Fits = columns >= kScreenWidth && lines >= kMinimumLines;
  if (!placement.Fits) return placement;
  placement.Left = (columns - kScreenWidth) / 2;
  placement.LeavesOutRow24 = lines < kScreenHeight;
  placement.Top = placement.LeavesOutRow24 ? 0 : (lines - kScreenHeight) / 2;
  return placement;
}

int ScreenPlacement::TerminalRow(int screenRow) const {
  if (!Fits || screenRow < 1 || screenRow > kScreenHeight) return -1;
  if (!LeavesOutRow24) return Top + screenRow - 1;
  if (screenRow == kRowLeftOutOn24Lines) return -1;
  return screenRow < kRowLeftOutOn24Lines ? screenRow - 1 : screenRow - 2;
}

ScreenCellIndex ScreenPlacement::ScreenCellAt(int terminalColumn, int terminalRow) const {
  ScreenCellIndex cell;
  cell.Column = std::clamp(terminalColumn - Left, 0, kScreenWidth - 1);
  if (LeavesOutRow24) {
    // Terminal rows 0-22 are screen rows 1-23; the last one is row 25.
    cell.Row =
        terminalRow >= kRowLeftOutOn24Lines - 1 ? kScreenHeight - 1 : std::max(terminalRow, 0);
  } else {
    cell.Row = std::clamp(terminalRow - Top, 0, kScreenHeight - 1);
  }
  return cell;
}

namespace {

std::string Size(int columns, int lines) {
  return std::to_string(columns) + "x" + std::to_string(lines);
}

// The words of text set in lines of at most `width` cells; empty when a
// word is wider than that or the words need more than max_lines.
std::vector<std::string> SetInLines(const std::string& text, int width, int maxLines) {
  std::vector<std::string> set;
  const auto fits = static_cast<std::size_t>(std::max(width, 0));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.size() > fits) return {};
    if (!set.empty() && set.back().size() + 1 + word.size() <= fits) {
      set.back() += ' ' + word;
    } else {
      if (static_cast<int>(set.size()) == maxLines) return {};
      set.push_back(word);
    }
  }
  return set;
}

}  // namespace

std::string TooSmallMessage(int columns, int lines) {
  return "Pegwarren needs a terminal of at least " + Size(kScreenWidth, kMinimumLines) +
         "; this one is " + Size(columns, lines) + ".";
}

std::vector<std::string> TooSmallLines(int columns, int lines) {
  const std::string needed = Size(kScreenWidth, kMinimumLines);
  const std::string there = Size(columns, lines);
  const std::string forms[] = {
      TooSmallMessage(columns, lines),
      "Pegwarren needs at least " + needed + "; this is " + there + ".",
      "Needs at least " + needed + "; this is " + there + ".",
      "Needs " + needed,
      needed,
      // Narrower still, the size broken where it still reads as one.
      std::to_string(kScreenWidth) + " x" + std::to_string(kMinimumLines),
      std::to_string(kScreenWidth) + " x " + std::to_string(kMinimumLines),
  };
  for (const std::string& form : forms) {
    std::vector<std::string> set = SetInLines(form, columns, lines);
    if (!set.empty()) return set;
  }
  // A part of the size would name another one ("8", "80x2"): nothing.
  return {};
}

}  // namespace pegwarren

// Paints the text screen on the terminal through curses.
//
// The painter keeps its own copy of what the terminal shows and, on each
// paint, draws only the cells that differ from it, so a pause that changed
// one word sends one word. It draws no mouse pointer: the terminal (or gpm
// on the Linux console) shows its own, and a second one drawn as a cell in
// inverse video would read as a stray block or a selected card.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "terminal/colour_map.h"
#include "terminal/glyphs.h"
#include "terminal/screen_placement.h"

namespace pegwarren {

class TerminalPainter {
 public:
  // After curses has started: the colour depth, the colour pairs and the
  // glyph set (Unicode or ASCII with line drawing).
  void Begin(bool unicode);

  // Brings the terminal up to date with the screen; with everything set,
  // every shown cell is drawn again (after a resize or a resume).
  void Paint(const TextScreen& screen, const ScreenPlacement& placement, bool everything);
  // Instead of the screen, the lines saying the terminal is too small.
  void ShowTooSmall(const std::vector<std::string>& message);
  // The terminal's contents are unknown: the next paint draws everything.
  void Forget() { known_ = false; }

  ColourDepth Depth() const { return depth_; }

 private:
  void DrawCell(int row, int column, const Cell& cell);
  short PairFor(const TerminalStyle& style);

  bool unicode_ = false;
  // Without Unicode: what each line-drawing piece is drawn as (a curses
  // chtype, by LinePiece).
  std::array<unsigned long, static_cast<std::size_t>(LinePiece::kBlock) + 1> line_shapes_{};
  ColourDepth depth_ = ColourDepth::kMonochrome;
  std::map<int, short> pairs_;  // (foreground << 8 | background) -> pair
  short next_pair_ = 1;
  int pair_limit_ = 0;

  bool known_ = false;
  std::array<Cell, kScreenWidth * kScreenHeight> shown_{};
  std::uint64_t shown_version_ = 0;
};

}  // namespace pegwarren

// Paints the text screen on the terminal.
//
// The painter keeps its own copy of what the terminal shows and, on each
// paint, sends only the cells that differ from it, so a pause that changed
// one word sends one word. It writes the terminal's own control strings
// (from its terminfo entry) rather than through curses' screen update, so
// that a paint costs as few bytes as the terminal allows and goes out in a
// single write: the cells are drawn colour by colour, so that each colour is
// set once a paint, and the writing and background colours are sent apart,
// each only where it changes; runs of one character use the terminal's
// repeat (rep) where it has one; the cursor moves by the shortest means it
// has. A clear stands for the screen's blanks only where the terminal
// clears in the background colour (bce); elsewhere every cell keeps its
// exact colours, blanks too.
// Curses still owns the terminal's modes and its input.
//
// It draws no mouse pointer: the terminal (or gpm on the Linux console)
// shows its own, and a second one drawn as a cell in inverse video would
// read as a stray block or a selected card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "terminal/colour_map.h"
#include "terminal/glyphs.h"
#include "terminal/screen_placement.h"

namespace pegwarren {

class TerminalPainter {
 public:
  // After curses has started: the colour depth, the control strings and the
  // glyph set (Unicode or ASCII with line drawing).
  void Begin(bool unicode);

  // Brings the terminal up to date with the screen; with everything set,
  // every shown cell is drawn again (after a resize or a resume).
  void Paint(const TextScreen& screen, const ScreenPlacement& placement, bool everything);
  // Instead of the screen, the lines saying the terminal is too small.
  void ShowTooSmall(const std::vector<std::string>& message);
  // The terminal's contents and modes are unknown: the next paint resets
  // the attributes and draws everything.
  void Forget() {
    known_ = false;
    pen_known_ = false;
  }

  ColourDepth Depth() const { return depth_; }

  // What the terminal writes with: a style and whether its line-drawing set
  // is selected.
  struct Pen {
    TerminalStyle style;
    bool lineDrawing = false;
    bool operator==(const Pen&) const = default;
  };

 private:
  // A cell as it goes to the terminal.
  struct Shape {
    Pen pen;
    std::string bytes;  // the character, or the line-drawing letter
  };

  Shape ShapeOf(const Cell& cell) const;
  void MoveTo(int row, int column);
  // Whether the terminal shows the two cells alike.
  bool Alike(const Cell& a, const Cell& b) const;
  // Blanks outside the screen, as curses leaves its cleared window.
  void FillMargin(int row, int column, int count, const ScreenPlacement& placement);
  void SetPen(const Pen& pen);
  void Colour(const char* capability, const char* fallback, int colour);
  void Reset();
  void Send();

 public:
  // Bytes to go out ahead of the next paint, in the same write.
  void Queue(std::string_view bytes) { out_ += bytes; }
  // Sends whatever is queued now.
  void Flush() { Send(); }

 private:
  // The control strings, null where the terminal has none.
  struct Capabilities {
    const char *cup, *hpa, *clear, *sgr0, *bold, *blink, *rev, *smacs, *rmacs, *rep;
    const char *setaf, *setab, *setf, *setb, *vpa, *cuf1;
  };

  bool unicode_ = false;
  Capabilities caps_{};
  ColourDepth depth_ = ColourDepth::kMonochrome;
  // Without Unicode: what each line-drawing piece is drawn as, the
  // terminal's line-drawing character or (where it has none in 7 bits) an
  // ASCII sign; by LinePiece.
  std::array<char, static_cast<std::size_t>(LinePiece::kBlock) + 1> line_chars_{};
  std::array<bool, static_cast<std::size_t>(LinePiece::kBlock) + 1> line_drawn_{};
  bool clears_in_colour_ = false;  // bce: a clear takes the background colour
  // Where the terminal clears in colour, its blanks keep a background and
  // no writing colour of their own (as curses' own clears leave them):
  // blanks of one background are then the same.
  bool blanks_by_background_ = false;
  bool repeats_ = false;
  bool wraps_late_ = false;      // xenl: the last column holds the cursor
  bool next_row_start_ = false;  // \r\n reaches the start of the next row

  std::string out_;  // one paint's bytes
  Pen pen_;
  bool pen_known_ = false;
  bool line_drawing_known_ = false;           // whether pen_.lineDrawing is so
  int cursor_row_ = -1, cursor_column_ = -1;  // -1: unknown

  bool known_ = false;
  std::array<Cell, kScreenWidth * kScreenHeight> shown_{};
  // Cells whose shown_ is not yet on the terminal (after a clear).
  std::array<bool, kScreenWidth * kScreenHeight> stale_{};
  std::uint64_t shown_version_ = 0;
};

}  // namespace pegwarren

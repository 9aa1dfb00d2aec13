// Paints the text screen on the terminal.
//
// The painter keeps its own copy of what the terminal shows and, on each
// paint, sends only the cells that show differently from it, so a pause
// that changed one word sends one word. A blank shows only its background
// (and blink, and reverse video with its colours): a blank that differs
// from the shown one in its writing colour alone is not sent. It writes the
// terminal's own control strings (from its terminfo entry) rather than
// through curses' screen update, so that a paint costs as few bytes as the
// terminal allows and goes out in a single write. The cells go out as runs
// along a row in one pen; a few unchanged cells between two runs join them
// where writing them again costs less than moving over them, and blanks
// take whatever writing colour the pen has. The runs are sent in the
// cheapest of three orders (row by row, colour by colour, or always the
// next cheapest to reach), each costed in bytes. Where the terminal's
// attribute and colour strings are ANSI ones, one change of pen is one
// sequence, and an attribute that goes is turned off by its own number
// where that costs less than the reset and the colours set again. Runs of one character use the
// terminal's repeat (rep) where it has one, and where it clears in the background colour (bce)
// blanks are erased to the end of the row or by count; the cursor moves by the shortest means it
// has. A clear stands for the screen's blanks only where the terminal clears in the background
// colour; elsewhere every blank is drawn in its colours. Curses still owns the terminal's modes and
// its input.
//
// It draws no mouse pointer: the terminal (or gpm on the Linux console)
// shows its own, and a second one drawn as a cell in inverse video would
// read as a stray block or a selected card.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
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
  // glyph set (Unicode or ASCII with line drawing). Without `colour` the
  // terminal is drawn as one that has none (no colour is ever sent).
  void Begin(bool unicode, bool colour = true);

  // Brings the terminal up to date with the screen; with everything set,
  // every shown cell is drawn again (after a resize or a resume).
  void Paint(const TextScreen& screen, const ScreenPlacement& placement, bool everything);
  // Leaves the terminal's cursor on a screen cell (1-based), for a cursor
  // shown at the prompt; nothing is sent when it is there already.
  void PlaceCursor(int x, int y, const ScreenPlacement& placement);
  // Instead of the screen, the lines saying the terminal is too small.
  void ShowTooSmall(const std::vector<std::string>& message);
  // The terminal's contents and modes are unknown: the next paint resets
  // the attributes and draws everything.
  void Forget() {
    known_ = false;
    state_.PenKnown = false;
    if (!sink_) ReadLineModes();
  }

  ColourDepth Depth() const { return depth_; }

  // Before Begin: where the bytes go instead of standard output (the tests
  // read them), and whether a line feed goes there as it is (no carriage
  // return added).
  void SendTo(std::function<void(std::string_view)> sink, bool lineFeedAsItIs) {
    sink_ = std::move(sink);
    sink_line_feed_as_it_is_ = lineFeedAsItIs;
  }

  // What the terminal writes with: a style and whether its line-drawing set
  // is selected.
  struct Pen {
    TerminalStyle Style;
    bool LineDrawing = false;
    bool operator==(const Pen&) const = default;
  };

  // Bytes to go out ahead of the next paint, in the same write.
  void Queue(std::string_view bytes) { out_ += bytes; }
  // Sends whatever is queued now.
  void Flush() { Send(); }

 private:
  // A cell as it goes to the terminal.
  struct Shape {
    Pen Ink;
    std::string Bytes;  // the character, or the line-drawing letter
  };

  // The terminal's pen and cursor as the bytes sent so far leave them.
  struct State {
    Pen Current;
    bool PenKnown = false;
    bool LineDrawingKnown = false;  // whether Current.lineDrawing is so
    int Row = -1, Column = -1;      // -1: unknown
  };

  // Cells of one screen row drawn in one pen. A loose run holds only
  // blanks: any writing colour draws it, its background and blink hold.
  struct Run {
    int Y, X1, X2;  // screen row, first and last screen column
    Pen Ink;
    bool Loose;
    std::string Body;  // its cells' bytes, once the cursor and pen are there
    int CursorAfter;   // the cursor's terminal column after them
  };

  Shape ShapeOf(const Cell& cell) const;
  // Whether the terminal shows the two cells alike.
  bool Alike(const Cell& a, const Cell& b) const;
  // Whether the cell shows as it should when written in the run's pen; a
  // loose run that takes a character takes its pen.
  bool Joins(Run& run, const Cell& cell) const;

  // The bytes that move the cursor, or set the pen, from the state.
  void Move(State& state, int row, int column, std::string& out) const;
  // The shortest way along a row from one column to another.
  std::string Along(int from, int to) const;
  // The cheaper of the two ways: by the reset and what is then set, or by
  // turning off only the attributes that go and setting what changes.
  void SetPen(State& state, const Pen& pen, bool loose, std::string& out) const;
  void SetPenAfresh(State& state, const Pen& pen, bool loose, std::string& out) const;
  bool TurnOff(State& state, const Pen& pen, bool loose, std::string& out) const;
  void Reset(State& state, std::string& out) const;
  // The attribute and colour changes, joined into one sequence where the
  // terminal's strings are ANSI ones.
  void AppendAttributes(const std::vector<std::string>& parameters, std::string& out) const;
  std::string ColourString(bool background, int colour) const;
  // A run's bytes once the cursor and pen are at its start.
  void MakeBody(Run& run, const TextScreen& screen, const ScreenPlacement& placement) const;
  // The cursor to a screen cell: moved, or over cells written again.
  void Approach(State& state, int y, int x, const TextScreen& screen,
                const ScreenPlacement& placement, std::string& out) const;
  // One run, from wherever the state has the cursor.
  void EmitRun(State& state, const Run& run, const TextScreen& screen,
               const ScreenPlacement& placement, std::string& out) const;
  // The runs in an order: row by row, colour by colour, or always the one
  // cheapest to reach next.
  enum class Order { kRows, kColours, kNearest };
  std::string EmitRuns(State& state, const std::vector<Run>& runs, Order order,
                       const TextScreen& screen, const ScreenPlacement& placement) const;
  std::string_view CursorAddress(int row, int column) const;
  // A control string with one number, kept once made; empty where the
  // terminal has none.
  enum class Steps { kColumn, kRow, kRight, kLeft, kErase, kUp };
  std::string_view Step(Steps which, int value) const;
  // Keeps a control string made with its numbers, for as long as the
  // painter's terminal is the same.
  std::string_view Keep(const char* made) const;

  // Blanks outside the screen, as curses leaves its cleared window.
  // Whether the terminal driver passes line feeds and carriage returns as
  // they are, from its output modes.
  void ReadLineModes();
  void FillMargin(int row, int column, int count, const ScreenPlacement& placement);
  void Send();

  // The control strings, null where the terminal has none.
  struct Capabilities {
    const char *Cup, *Hpa, *Clear, *Sgr0, *Bold, *Blink, *Rev, *Smacs, *Rmacs, *Rep;
    const char *Setaf, *Setab, *Setf, *Setb, *Vpa, *Cuf1, *Cuf, *Cub1, *Cub, *El, *Ech;
    const char *Cuu1, *Cuu;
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
  bool repeats_ = false;
  bool wraps_late_ = false;       // xenl: the last column holds the cursor
  bool next_row_start_ = false;   // \r\n reaches the start of the next row
  bool carriage_return_ = false;  // \r reaches the start of the row
  bool line_feed_down_ = false;   // the terminal takes \n as a move down
  // ... and the driver sends it as it is: \n moves down the column.
  bool line_feed_keeps_column_ = false;
  // Where bold, blink, reverse and the colours are ANSI select-graphic-
  // rendition sequences: their parameters, and the reset's (sgr0's) bytes
  // besides its own sequence.
  bool ansi_attributes_ = false;
  std::string reset_rest_;
  std::string bold_parameter_, blink_parameter_, reverse_parameter_;
  mutable std::array<std::string, 512> colour_strings_{};  // by background * 256 + colour
  // The control strings made with numbers, each kept once: the tables
  // below view them, so that a table of every cursor address and step takes
  // a view a place, not a string, and only those used are made and kept.
  mutable std::deque<std::string> kept_controls_;
  mutable std::vector<std::string_view> cursor_addresses_;  // by row * columns + column
  mutable int address_columns_ = 0, address_lines_ = 0;
  mutable std::array<std::vector<std::string_view>, 6> steps_;  // by Steps, then number
  std::string cuf1_, cub1_, cuu1_;

  std::string out_;  // one paint's bytes
  State state_;

  bool known_ = false;
  std::array<Cell, kScreenWidth * kScreenHeight> shown_{};
  // Cells whose shown_ is not yet on the terminal (after a clear).
  std::array<bool, kScreenWidth * kScreenHeight> stale_{};
  std::uint64_t shown_version_ = 0;
  std::function<void(std::string_view)> sink_;
  bool sink_line_feed_as_it_is_ = false;
};

}  // namespace pegwarren

#include "terminal/terminal_painter.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "terminal/glyphs.h"
#include "terminal/terminfo.h"

namespace pegwarren {

namespace {

constexpr LinePiece kLinePieces[] = {
    LinePiece::kVertical,   LinePiece::kHorizontal,  LinePiece::kTopLeft, LinePiece::kTopRight,
    LinePiece::kBottomLeft, LinePiece::kBottomRight, LinePiece::kTeeDown, LinePiece::kTeeUp,
    LinePiece::kTeeRight,   LinePiece::kTeeLeft,     LinePiece::kCross,   LinePiece::kShade,
    LinePiece::kBlock,
};

// What curses draws for a piece the terminal's line drawing lacks.
char CursesFallback(LinePiece piece) {
  switch (piece) {
    case LinePiece::kVertical:
      return '|';
    case LinePiece::kHorizontal:
      return '-';
    case LinePiece::kShade:
      return ':';
    case LinePiece::kBlock:
      return '#';
    default:
      return '+';
  }
}

// A run of one character this long or longer goes out as a repeat.
constexpr int kShortestRepeat = 5;
// Unchanged cells up to this many are written again rather than moved over.
constexpr int kLongestRewrite = 4;

int Index(int x, int y) {
  return (y - 1) * kScreenWidth + (x - 1);
}

// A control string as the terminal takes it: without the padding marks
// ($<5> and the like), which are delays for tputs to make, not bytes.
void AppendControl(std::string& out, const char* text) {
  if (text == nullptr) return;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* close = std::strchr(p, '>')) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
}

}  // namespace

void TerminalPainter::Begin(bool unicode) {
  unicode_ = unicode;
  depth_ = ColourDepth::kMonochrome;
  if (has_colors() && start_color() == OK) {
    depth_ = ChooseColourDepth(true, COLORS, COLOR_PAIRS);
  }
  caps_ = Capabilities{
      TerminalCapability("cup"),  TerminalCapability("hpa"),   TerminalCapability("clear"),
      TerminalCapability("sgr0"), TerminalCapability("bold"),  TerminalCapability("blink"),
      TerminalCapability("rev"),  TerminalCapability("smacs"), TerminalCapability("rmacs"),
      TerminalCapability("rep"),  TerminalCapability("setaf"), TerminalCapability("setab"),
      TerminalCapability("setf"), TerminalCapability("setb"),  TerminalCapability("vpa"),
      TerminalCapability("cuf1"),
  };
  clears_in_colour_ = tigetflag("bce") > 0;
  blanks_by_background_ = clears_in_colour_ && depth_ != ColourDepth::kMonochrome;
  // Carriage return and line feed as the plain control bytes.
  const char* cr = TerminalCapability("cr");
  const char* cud1 = TerminalCapability("cud1");
  next_row_start_ = cr != nullptr && std::strcmp(cr, "\r") == 0 && cud1 != nullptr &&
                    std::strcmp(cud1, "\n") == 0;
  wraps_late_ = tigetflag("xenl") > 0 || tigetflag("am") <= 0;
  // Repeats only of the plain characters a repeat's single byte can name.
  repeats_ = caps_.rep != nullptr;
  // Each piece in the terminal's line drawing where that sends a 7-bit
  // byte, else as an ASCII sign.
  const std::string acsc = CapabilityBytes("acsc");
  for (const LinePiece piece : kLinePieces) {
    const auto i = static_cast<std::size_t>(piece);
    line_drawn_[i] = false;
    line_chars_[i] = AsciiLinePiece(piece);
    if (!LineDrawingIsSevenBit(acsc, piece)) continue;
    // The last pair for a letter is the one that holds.
    const char letter = LineDrawingLetter(piece);
    line_chars_[i] = CursesFallback(piece);
    if (caps_.smacs == nullptr) continue;
    for (std::size_t a = 0; a + 1 < acsc.size(); a += 2) {
      if (acsc[a] != letter) continue;
      line_chars_[i] = acsc[a + 1];
      line_drawn_[i] = true;
    }
  }
  known_ = false;
  pen_known_ = false;
  cursor_row_ = cursor_column_ = -1;
}

TerminalPainter::Shape TerminalPainter::ShapeOf(const Cell& cell) const {
  Shape shape;
  shape.pen.style = StyleForAttribute(cell.attribute, depth_);
  if (unicode_) {
    AppendUtf8(shape.bytes, UnicodeGlyph(cell.code));
    return shape;
  }
  const AsciiGlyph glyph = AsciiGlyphFor(cell.code);
  if (glyph.line == LinePiece::kNone) {
    shape.bytes = glyph.text;
    return shape;
  }
  const auto i = static_cast<std::size_t>(glyph.line);
  shape.bytes = line_chars_[i];
  shape.pen.lineDrawing = line_drawn_[i];
  return shape;
}

void TerminalPainter::MoveTo(int row, int column) {
  if (row == cursor_row_ && column == cursor_column_) return;
  // The shortest of: along the row, down the column, to the start of the
  // next row and along, or straight there.
  std::string best;
  AppendControl(best, tiparm(caps_.cup, row, column));
  const auto consider = [&best](const std::string& way) {
    if (way.size() < best.size()) best = way;
  };
  std::string way;
  const bool known = cursor_row_ >= 0 && cursor_column_ >= 0;
  if (known && row == cursor_row_ && caps_.hpa != nullptr) {
    AppendControl(way, tiparm(caps_.hpa, column));
    consider(way);
  }
  if (known && column == cursor_column_ && caps_.vpa != nullptr) {
    way.clear();
    AppendControl(way, tiparm(caps_.vpa, row));
    consider(way);
  }
  // A line feed moves down (and, where the terminal driver adds a carriage
  // return, to the start as well, where the carriage return has put it).
  if (known && row == cursor_row_ + 1 && next_row_start_) {
    way = "\r\n";
    if (column == 1 && caps_.cuf1 != nullptr) {
      AppendControl(way, caps_.cuf1);
    } else if (column > 0 && caps_.hpa != nullptr) {
      AppendControl(way, tiparm(caps_.hpa, column));
    } else if (column > 0) {
      way.clear();
    }
    if (!way.empty()) consider(way);
  }
  out_ += best;
  cursor_row_ = row;
  cursor_column_ = column;
}

void TerminalPainter::Reset() {
  AppendControl(out_, caps_.sgr0);
  pen_ = Pen{};
  pen_known_ = true;
  // Whether the reset also left the line drawing is the terminal's affair:
  // the next line piece, or the next plain character, says which it wants.
  line_drawing_known_ = false;
}

void TerminalPainter::Colour(const char* capability, const char* fallback, int colour) {
  if (capability != nullptr) {
    AppendControl(out_, tiparm(capability, colour));
  } else if (fallback != nullptr) {
    // The older strings number red and blue the other way round.
    const int swapped =
        colour < 8 ? ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) : colour;
    AppendControl(out_, tiparm(fallback, swapped));
  }
}

void TerminalPainter::SetPen(const Pen& pen) {
  const TerminalStyle& want = pen.style;
  if (!pen_known_ || (pen_.style.bold && !want.bold) || (pen_.style.blink && !want.blink) ||
      (pen_.style.reverse && !want.reverse)) {
    Reset();
  }
  TerminalStyle& have = pen_.style;
  if (want.bold && !have.bold) AppendControl(out_, caps_.bold);
  if (want.blink && !have.blink) AppendControl(out_, caps_.blink);
  if (want.reverse && !have.reverse) AppendControl(out_, caps_.rev);
  if (want.foreground >= 0 && want.foreground != have.foreground)
    Colour(caps_.setaf, caps_.setf, want.foreground);
  if (want.background >= 0 && want.background != have.background)
    Colour(caps_.setab, caps_.setb, want.background);
  have = want;
  // A Unicode screen never selects the line drawing, so it never leaves it.
  if (!unicode_ && (!line_drawing_known_ || pen_.lineDrawing != pen.lineDrawing)) {
    AppendControl(out_, pen.lineDrawing ? caps_.smacs : caps_.rmacs);
    line_drawing_known_ = true;
  }
  pen_.lineDrawing = pen.lineDrawing;
}

void TerminalPainter::Send() {
  std::string_view bytes = out_;
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // the terminal has gone; the input will say so
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  out_.clear();
}

namespace {

bool IsBlank(const Cell& cell) {
  return cell.code == ' ' || cell.code == 0;
}

}  // namespace

bool TerminalPainter::Alike(const Cell& a, const Cell& b) const {
  if (a == b) return true;
  if (!blanks_by_background_ || !IsBlank(a) || !IsBlank(b)) return false;
  const TerminalStyle sa = StyleForAttribute(a.attribute, depth_);
  const TerminalStyle sb = StyleForAttribute(b.attribute, depth_);
  if (sa.reverse || sb.reverse) return sa == sb;
  return sa.background == sb.background && sa.blink == sb.blink;
}

void TerminalPainter::FillMargin(int row, int column, int count, const ScreenPlacement& placement) {
  if (row == placement.lines - 1 && column + count >= placement.columns && !wraps_late_) --count;
  if (count <= 0) return;
  Pen margin;
  margin.style.foreground = COLOR_WHITE;
  margin.style.background = COLOR_BLACK;
  MoveTo(row, column);
  SetPen(margin);
  if (repeats_ && count >= kShortestRepeat && column + count < placement.columns) {
    AppendControl(out_, tiparm(caps_.rep, ' ', count));
  } else {
    out_.append(static_cast<std::size_t>(count), ' ');
  }
  cursor_column_ = column + count;
  if (cursor_column_ >= placement.columns) cursor_row_ = cursor_column_ = -1;
}

void TerminalPainter::Paint(const TextScreen& screen, const ScreenPlacement& placement,
                            bool everything) {
  if (!placement.fits) return;
  everything = everything || !known_;
  if (!everything && screen.Version() == shown_version_) {
    if (!out_.empty()) Send();
    return;
  }
  const int lastRow = placement.lines - 1, lastColumn = placement.columns - 1;
  if (everything) {
    Reset();
    const bool fills = placement.columns == kScreenWidth && placement.left == 0 &&
                       placement.top == 0 &&
                       placement.lines == kScreenHeight - (placement.leaves_out_row_24 ? 1 : 0);
    if (blanks_by_background_) {
      // The clear paints the background: the screen's commonest where the
      // screen fills the terminal, else curses' black around it.
      Cell blank{' ', 0x07};
      Pen around;
      around.style.foreground = COLOR_WHITE;
      around.style.background = COLOR_BLACK;
      if (fills) {
        std::array<int, 256> blanks{};
        for (int y = 1; y <= kScreenHeight; ++y)
          for (int x = 1; x <= kScreenWidth; ++x)
            if (IsBlank(screen.At(x, y))) ++blanks[screen.At(x, y).attribute];
        for (int a = 0; a < 256; ++a)
          if (blanks[a] > blanks[blank.attribute]) blank.attribute = static_cast<std::uint8_t>(a);
      }
      SetPen(fills ? ShapeOf(blank).pen : around);
      AppendControl(out_, caps_.clear);
      cursor_row_ = cursor_column_ = 0;
      for (int y = 1; y <= kScreenHeight; ++y)
        for (int x = 1; x <= kScreenWidth; ++x) {
          shown_[Index(x, y)] = blank;
          stale_[Index(x, y)] = !fills || !Alike(screen.At(x, y), blank);
        }
    } else {
      // The clear leaves blanks in the terminal's own colours, which no
      // cell of the screen has: every cell is drawn, and around a screen
      // smaller than the terminal the blanks curses clears its window to,
      // light grey on black where there are colours.
      AppendControl(out_, caps_.clear);
      cursor_row_ = cursor_column_ = 0;
      stale_.fill(true);
      if (depth_ != ColourDepth::kMonochrome) {
        const int width = kScreenWidth;
        for (int row = 0; row < placement.lines; ++row) {
          bool holdsScreen = false;
          for (int y = 1; y <= kScreenHeight; ++y) holdsScreen |= placement.TerminalRow(y) == row;
          if (!holdsScreen) {
            FillMargin(row, 0, placement.columns, placement);
            continue;
          }
          FillMargin(row, 0, placement.left, placement);
          FillMargin(row, placement.left + width, placement.columns - placement.left - width,
                     placement);
        }
      }
    }
  }
  // The cells to draw, as runs along a row in one pen. A few unchanged
  // cells between two runs of one pen join them, where writing them again
  // costs less than moving over them.
  struct Run {
    int y, x1, x2;  // screen row, first and last screen column
    Pen pen;
  };
  std::vector<Run> runs;
  std::vector<Pen> pens;  // in the order they first appear
  for (int y = 1; y <= kScreenHeight; ++y) {
    const int row = placement.TerminalRow(y);
    if (row < 0) continue;
    for (int x = 1; x <= kScreenWidth; ++x) {
      const int i = Index(x, y);
      const Cell& cell = screen.At(x, y);
      if (!stale_[i] && Alike(cell, shown_[i])) continue;
      // A terminal that scrolls on its last cell cannot show it.
      if (row == lastRow && placement.TerminalColumn(x) == lastColumn && !wraps_late_) continue;
      const Shape shape = ShapeOf(cell);
      if (!runs.empty() && runs.back().y == y && runs.back().pen == shape.pen &&
          x - runs.back().x2 - 1 <= kLongestRewrite) {
        bool fits = true;
        for (int g = runs.back().x2 + 1; g < x && fits; ++g) {
          const Shape between = ShapeOf(screen.At(g, y));
          fits = between.bytes.size() == 1 && between.pen == shape.pen;
        }
        if (fits) {
          runs.back().x2 = x;
          continue;
        }
      }
      runs.push_back(Run{y, x, x, shape.pen});
      if (std::find(pens.begin(), pens.end(), shape.pen) == pens.end()) pens.push_back(shape.pen);
    }
  }
  // Pen by pen, so that each colour is set once a paint, starting with the
  // one the terminal has from the paint before.
  if (pen_known_) {
    const auto current = std::find(pens.begin(), pens.end(), pen_);
    if (current != pens.end()) std::rotate(pens.begin(), current, current + 1);
  }
  for (const Pen& pen : pens) {
    for (const Run& run : runs) {
      if (!(run.pen == pen)) continue;
      const int row = placement.TerminalRow(run.y);
      MoveTo(row, placement.TerminalColumn(run.x1));
      SetPen(pen);
      for (int x = run.x1; x <= run.x2; ++x) {
        const Cell& cell = screen.At(x, run.y);
        const Shape shape = ShapeOf(cell);
        const int column = placement.TerminalColumn(x);
        // Several of the same plain character go out as a repeat.
        int same = 1;
        while (x + same <= run.x2 && screen.At(x + same, run.y) == cell) ++same;
        if (repeats_ && same >= kShortestRepeat && column + same - 1 < lastColumn &&
            shape.bytes.size() == 1 && !shape.pen.lineDrawing) {
          AppendControl(out_, tiparm(caps_.rep, shape.bytes[0], same));
        } else {
          same = 1;
          out_ += shape.bytes;
        }
        for (int r = 0; r < same; ++r) {
          shown_[Index(x + r, run.y)] = screen.At(x + r, run.y);
          stale_[Index(x + r, run.y)] = false;
        }
        x += same - 1;
        cursor_column_ = column + same;
      }
      // Past the last column the cursor's place is the terminal's affair.
      if (cursor_column_ > lastColumn) cursor_row_ = cursor_column_ = -1;
    }
  }
  // A cell that could not be drawn (the last, on a terminal that would
  // scroll) is given up.
  for (auto& stale : stale_) stale = false;
  shown_version_ = screen.Version();
  known_ = true;
  Send();
}

void TerminalPainter::ShowTooSmall(const std::vector<std::string>& message) {
  // Light grey on black, as the terminal shows before the screen is drawn.
  Reset();
  Pen plain;
  if (depth_ != ColourDepth::kMonochrome) {
    plain.style.foreground = COLOR_WHITE;
    plain.style.background = COLOR_BLACK;
  }
  SetPen(plain);
  AppendControl(out_, caps_.clear);
  cursor_row_ = cursor_column_ = 0;
  const int columns = COLS;
  const int lines = LINES;
  for (int row = 0; row < lines; ++row) {
    std::string text = row < static_cast<int>(message.size()) ? message[row] : std::string();
    // Without a clear in colour, the blanks are written in it.
    int width = clears_in_colour_ || depth_ == ColourDepth::kMonochrome
                    ? static_cast<int>(text.size())
                    : columns;
    if (row == lines - 1 && !wraps_late_) width = std::min(width, columns - 1);
    text.resize(static_cast<std::size_t>(std::min(width, columns)), ' ');
    if (text.empty()) continue;
    MoveTo(row, 0);
    out_ += text;
    cursor_row_ = cursor_column_ = -1;
  }
  Send();
  known_ = false;
}

}  // namespace pegwarren

#include "terminal/terminal_painter.h"

#include <curses.h>

#include "terminal/glyphs.h"
#include "terminal/terminfo.h"

namespace pegwarren {

namespace {

chtype LineDrawing(LinePiece piece) {
  switch (piece) {
    case LinePiece::kVertical:
      return ACS_VLINE;
    case LinePiece::kHorizontal:
      return ACS_HLINE;
    case LinePiece::kTopLeft:
      return ACS_ULCORNER;
    case LinePiece::kTopRight:
      return ACS_URCORNER;
    case LinePiece::kBottomLeft:
      return ACS_LLCORNER;
    case LinePiece::kBottomRight:
      return ACS_LRCORNER;
    case LinePiece::kTeeDown:
      return ACS_TTEE;
    case LinePiece::kTeeUp:
      return ACS_BTEE;
    case LinePiece::kTeeRight:
      return ACS_LTEE;
    case LinePiece::kTeeLeft:
      return ACS_RTEE;
    case LinePiece::kCross:
      return ACS_PLUS;
    case LinePiece::kShade:
      return ACS_CKBOARD;
    case LinePiece::kBlock:
      return ACS_BLOCK;
    case LinePiece::kNone:
      break;
  }
  return ' ';
}

constexpr LinePiece kLinePieces[] = {
    LinePiece::kVertical,   LinePiece::kHorizontal,  LinePiece::kTopLeft, LinePiece::kTopRight,
    LinePiece::kBottomLeft, LinePiece::kBottomRight, LinePiece::kTeeDown, LinePiece::kTeeUp,
    LinePiece::kTeeRight,   LinePiece::kTeeLeft,     LinePiece::kCross,   LinePiece::kShade,
    LinePiece::kBlock,
};

int Index(int x, int y) {
  return (y - 1) * kScreenWidth + (x - 1);
}

}  // namespace

void TerminalPainter::Begin(bool unicode) {
  unicode_ = unicode;
  depth_ = ColourDepth::kMonochrome;
  if (has_colors() && start_color() == OK) {
    depth_ = ChooseColourDepth(true, COLORS, COLOR_PAIRS);
  }
  if (depth_ == ColourDepth::kEight) {
    // Only 64 pairs: pair 0 takes light grey on black, the PC's own default,
    // so the other 63 combinations fit in pairs 1 to 63.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    pairs_[(TerminalColour(7, depth_) << 8) | TerminalColour(0, depth_)] = 0;
  }
  pair_limit_ = depth_ == ColourDepth::kMonochrome ? 0 : COLOR_PAIRS;
  // Each piece in the terminal's line drawing where that sends a 7-bit
  // byte, else as an ASCII sign.
  const std::string acsc = CapabilityBytes("acsc");
  for (const LinePiece piece : kLinePieces) {
    line_shapes_[static_cast<std::size_t>(piece)] =
        LineDrawingIsSevenBit(acsc, piece)
            ? LineDrawing(piece)
            : static_cast<chtype>(static_cast<unsigned char>(AsciiLinePiece(piece)));
  }
  known_ = false;
}

short TerminalPainter::PairFor(const TerminalStyle& style) {
  if (depth_ == ColourDepth::kMonochrome) return 0;
  const int key = (style.foreground << 8) | style.background;
  if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
  // Pairs are made as colours are first used; there are enough for every
  // combination, but should a terminal offer fewer the default pair serves.
  if (next_pair_ >= pair_limit_) return 0;
  const short pair = next_pair_++;
  init_pair(pair, static_cast<short>(style.foreground), static_cast<short>(style.background));
  pairs_[key] = pair;
  return pair;
}

void TerminalPainter::DrawCell(int row, int column, const Cell& cell) {
  const TerminalStyle style = StyleForAttribute(cell.attribute, depth_);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  const short pair = PairFor(style);
  if (unicode_) {
    const wchar_t text[2] = {static_cast<wchar_t>(UnicodeGlyph(cell.code)), L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attributes, pair, nullptr);
    mvadd_wch(row, column, &wide);
  } else {
    const AsciiGlyph glyph = AsciiGlyphFor(cell.code);
    const chtype shape =
        glyph.line != LinePiece::kNone
            ? static_cast<chtype>(line_shapes_[static_cast<std::size_t>(glyph.line)])
            : static_cast<chtype>(static_cast<unsigned char>(glyph.text));
    // The last cell of the terminal cannot move the cursor on; curses
    // still draws it and reports an error, which is harmless here.
    mvaddch(row, column, shape | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
  }
}

void TerminalPainter::Paint(const TextScreen& screen, const ScreenPlacement& placement,
                            bool everything) {
  if (!placement.fits) return;
  everything = everything || !known_;
  if (!everything && screen.Version() == shown_version_) return;
  if (everything) erase();
  for (int y = 1; y <= kScreenHeight; ++y) {
    const int row = placement.TerminalRow(y);
    if (row < 0) continue;
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell& cell = screen.At(x, y);
      Cell& shown = shown_[Index(x, y)];
      if (!everything && cell == shown) continue;
      DrawCell(row, placement.TerminalColumn(x), cell);
      shown = cell;
    }
  }
  shown_version_ = screen.Version();
  known_ = true;
  refresh();
}

void TerminalPainter::ShowTooSmall(const std::vector<std::string>& message) {
  erase();
  attrset(A_NORMAL);
  // The lines fit the terminal; the last cell cannot move the cursor on,
  // which curses reports as an error, harmlessly.
  for (std::size_t row = 0; row < message.size(); ++row) {
    mvaddstr(static_cast<int>(row), 0, message[row].c_str());
  }
  refresh();
  known_ = false;
}

}  // namespace pegwarren

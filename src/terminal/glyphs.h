// The code page 437 glyphs on a terminal.
//
// In a UTF-8 locale every glyph shows as its Unicode character. Elsewhere the
// terminal can show ASCII and, through curses, its own line-drawing set: the
// box lines go there, the suits become their letters and the rest the
// nearest ASCII sign. Some terminals' line drawing is bytes of 0x80 and
// more (code page 437's own box bytes), which a terminal of another
// character set shows as garbage; there each piece falls back to an ASCII
// sign.
#pragma once

#include <cstdint>
#include <string_view>

namespace pegwarren {

// The terminal's line-drawing pieces (curses' alternate character set).
enum class LinePiece {
  kNone,
  kVertical,
  kHorizontal,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kTeeDown,   // top edge tee, as in the top of a table
  kTeeUp,     // bottom edge tee
  kTeeRight,  // left edge tee
  kTeeLeft,   // right edge tee
  kCross,
  kShade,
  kBlock,
};

struct AsciiGlyph {
  char Text = ' ';                    // shown when line is kNone
  LinePiece Line = LinePiece::kNone;  // else the line-drawing piece
  bool operator==(const AsciiGlyph&) const = default;
};

// The Unicode character for a cell; code 0 shows as a blank.
char32_t UnicodeGlyph(std::uint8_t code);
AsciiGlyph AsciiGlyphFor(std::uint8_t code);
// The ASCII sign for a line-drawing piece: -, | or + for the lines, # for
// the shades and the block.
char AsciiLinePiece(LinePiece piece);
// The piece's letter in the terminal's line-drawing set (as terminfo's
// acsc capability names them: x the vertical line, q the horizontal, ...).
char LineDrawingLetter(LinePiece piece);
// Whether the terminal draws the piece as a 7-bit byte, given its acsc
// capability (pairs of a letter and the byte the terminal draws it with).
// Where acsc has no pair for the letter, curses draws an ASCII sign of its
// own, which is 7-bit too.
bool LineDrawingIsSevenBit(std::string_view acsc, LinePiece piece);

}  // namespace pegwarren

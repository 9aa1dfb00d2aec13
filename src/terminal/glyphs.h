// The code page 437 glyphs on a terminal.
//
// In a UTF-8 locale every glyph shows as its Unicode character. Elsewhere the
// terminal can show ASCII and, through curses, its own line-drawing set: the
// box lines go there, the suits become their letters and the rest the
// nearest ASCII sign.
#pragma once

#include <cstdint>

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
  char text = ' ';                    // shown when line is kNone
  LinePiece line = LinePiece::kNone;  // else the line-drawing piece
  bool operator==(const AsciiGlyph&) const = default;
};

// The Unicode character for a cell; code 0 shows as a blank.
char32_t UnicodeGlyph(std::uint8_t code);
AsciiGlyph AsciiGlyphFor(std::uint8_t code);

}  // namespace pegwarren

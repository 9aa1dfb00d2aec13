/*
 * Turns code page 437 cell codes into what a terminal can show. One path gives a Unicode character
 * directly. The other sorts the code into a line-drawing piece or an ASCII sign, and the piece
 * then becomes either a letter of the terminal's line-drawing set or a plain sign. The check on
 * the acsc string tells which of those two suits the terminal. Nothing here keeps state.
 */
#include "terminal/glyphs.h"

#include "console/text_screen.h"

namespace pegwarren {

char32_t UnicodeGlyph(std::uint8_t code) {
  return code == 0 ? U' ' : Cp437ToUnicode(code);
}

// Single, double and mixed box lines fold into one piece by shape: 179 and 186 both give
// kVertical, so the difference between them is lost.
AsciiGlyph AsciiGlyphFor(std::uint8_t code) {
  LinePiece line = LinePiece::kNone;
  switch (code) {
    case 179:
    case 186:
      line = LinePiece::kVertical;
      break;
    case 196:
    case 205:
      line = LinePiece::kHorizontal;
      break;
    case 218:
    case 201:
    case 213:
    case 214:
      line = LinePiece::kTopLeft;
      break;
    case 191:
    case 187:
    case 183:
    case 184:
      line = LinePiece::kTopRight;
      break;
    case 192:
    case 200:
    case 211:
    case 212:
      line = LinePiece::kBottomLeft;
      break;
    case 217:
    case 188:
    case 189:
    case 190:
      line = LinePiece::kBottomRight;
      break;
    case 194:
    case 203:
    case 209:
    case 210:
      line = LinePiece::kTeeDown;
      break;
    case 193:
    case 202:
    case 207:
    case 208:
      line = LinePiece::kTeeUp;
      break;
    case 195:
    case 204:
    case 198:
    case 199:
      line = LinePiece::kTeeRight;
      break;
    case 180:
    case 185:
    case 181:
    case 182:
      line = LinePiece::kTeeLeft;
      break;
    case 197:
    case 206:
    case 215:
    case 216:
      line = LinePiece::kCross;
      break;
    case 176:
    case 177:
    case 178:
      line = LinePiece::kShade;
      break;
    case 219:
      line = LinePiece::kBlock;
      break;
    default:
      break;
  }
  // The text stays blank for a piece, so two codes of one shape compare equal.
  if (line != LinePiece::kNone) return {' ', line};
  return {code == 0 ? ' ' : Cp437ToAscii(code), LinePiece::kNone};
}

char AsciiLinePiece(LinePiece piece) {
  switch (piece) {
    case LinePiece::kVertical:
      return '|';
    case LinePiece::kHorizontal:
      return '-';
    case LinePiece::kShade:
    case LinePiece::kBlock:
      return '#';
    case LinePiece::kNone:
      return ' ';
    // A piece added to the enum without a case here would silently show as a plus.
    default:
      return '+';  // the corners, tees and the cross
  }
}

char LineDrawingLetter(LinePiece piece) {
  switch (piece) {
    case LinePiece::kVertical:
      return 'x';
    case LinePiece::kHorizontal:
      return 'q';
    case LinePiece::kTopLeft:
      return 'l';
    case LinePiece::kTopRight:
      return 'k';
    case LinePiece::kBottomLeft:
      return 'm';
    case LinePiece::kBottomRight:
      return 'j';
    case LinePiece::kTeeDown:
      return 'w';
    case LinePiece::kTeeUp:
      return 'v';
    case LinePiece::kTeeRight:
      return 't';
    case LinePiece::kTeeLeft:
      return 'u';
    case LinePiece::kCross:
      return 'n';
    case LinePiece::kShade:
      return 'a';
    case LinePiece::kBlock:
      return '0';
    case LinePiece::kNone:
      break;
  }
  return ' ';
}

bool LineDrawingIsSevenBit(std::string_view acsc, LinePiece piece) {
  const char letter = LineDrawingLetter(piece);
  // The last pair for a letter is the one curses keeps.
  bool sevenBit = true;
  // Stopping at i + 1 skips an unpaired last byte and keeps an empty string out of the loop.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    // Where char is signed, 0xC4 would compare as -60 and pass for 7-bit without the cast.
    if (acsc[i] == letter) sevenBit = static_cast<unsigned char>(acsc[i + 1]) < 0x80;
  }
  return sevenBit;
}

}  // namespace pegwarren

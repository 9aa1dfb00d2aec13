/*
 * Checks how one-byte character codes become something a terminal can show, either a Unicode
 * character or, without Unicode, an ASCII sign paired with a line piece. Tables give codes with
 * their expected results, and a sweep covers the whole byte range. The line pieces are then
 * followed further: whether the terminal's own line-drawing string keeps them to seven bits, and
 * which plain sign stands in for one.
 */
#include "terminal/glyphs.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pegwarren {
namespace {

TEST(GlyphTest, TheGamesGlyphsInUnicode) {
  const std::pair<std::uint8_t, char32_t> glyphs[] = {
      {3, U'\u2665'},   {4, U'\u2666'},   {5, U'\u2663'},   {6, U'\u2660'},
      {179, U'\u2502'}, {194, U'\u252C'}, {196, U'\u2500'}, {197, U'\u253C'},
      {254, U'\u25A0'}, {'A', U'A'},      {0, U' '},
  };
  // The code is cast for the message because a std::uint8_t would print as a character.
  for (auto [code, unicode] : glyphs) EXPECT_EQ(UnicodeGlyph(code), unicode) << int(code);
}

// In this table a code with a line piece has a blank as its text, and a code with text has no
// piece. Codes 196 and 205 share one horizontal piece.
TEST(GlyphTest, WithoutUnicodeLinesAreLineDrawingAndTheRestAscii) {
  const std::pair<std::uint8_t, AsciiGlyph> glyphs[] = {
      {179, {' ', LinePiece::kVertical}},   {194, {' ', LinePiece::kTeeDown}},
      {196, {' ', LinePiece::kHorizontal}}, {197, {' ', LinePiece::kCross}},
      {205, {' ', LinePiece::kHorizontal}}, {218, {' ', LinePiece::kTopLeft}},
      {3, {'h', LinePiece::kNone}},         {4, {'d', LinePiece::kNone}},
      {5, {'c', LinePiece::kNone}},         {6, {'s', LinePiece::kNone}},
      {254, {'o', LinePiece::kNone}},       {'T', {'T', LinePiece::kNone}},
      {0, {' ', LinePiece::kNone}},
  };
  for (auto [code, glyph] : glyphs) EXPECT_EQ(AsciiGlyphFor(code), glyph) << int(code);
}

TEST(GlyphTest, EveryCodeShowsSomethingPrintable) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int code = 0; code < 256; ++code) {
    const AsciiGlyph glyph = AsciiGlyphFor(static_cast<std::uint8_t>(code));
    // A line piece is drawn in place of the text, so the text is held to the printable range only
    // where there is no piece.
    if (glyph.Line != LinePiece::kNone) continue;
    EXPECT_GE(glyph.Text, ' ') << code;
    EXPECT_LT(glyph.Text, 127) << code;
  }
}

TEST(GlyphTest, TheTerminalsLineDrawingOnlyWhereItIsSevenBit) {
  // As vt100 describes its set (the letters themselves, shifted), and as
  // ansi does (code page 437's box bytes).
  const std::string_view vt100 = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  const std::string_view ansi =
      "+\020,\021-\030.\031"
      "0\333`\004a\261f\370g\361h\260j\331"
      "k\277l\332m\300n\305o~p\304q\304r\304s_t\303u\264v\301w\302"
      "x\263y\363z\362{\343|\330}\234~\376";
  for (const LinePiece piece : {LinePiece::kVertical, LinePiece::kHorizontal, LinePiece::kTeeDown,
                                LinePiece::kCross, LinePiece::kShade, LinePiece::kBlock}) {
    const int p = static_cast<int>(piece);
    EXPECT_TRUE(LineDrawingIsSevenBit(vt100, piece)) << p;
    EXPECT_FALSE(LineDrawingIsSevenBit(ansi, piece)) << p;
    EXPECT_TRUE(LineDrawingIsSevenBit("", piece)) << p << ": curses' own ASCII sign";
  }
  // A pair for another letter says nothing of this one; of two pairs for a
  // letter the last counts.
  EXPECT_TRUE(LineDrawingIsSevenBit("q\304", LinePiece::kVertical));
  // The pairs are x with \263, then x with x; the second wins and is seven-bit.
  EXPECT_TRUE(LineDrawingIsSevenBit("x\263xx", LinePiece::kVertical));
  EXPECT_FALSE(LineDrawingIsSevenBit("x\263", LinePiece::kVertical));
  // The string is read two bytes at a time from its start, so the x here is the value for \263. A
  // plain search for x would wrongly take the \263 after it.
  EXPECT_TRUE(LineDrawingIsSevenBit("\263x\263", LinePiece::kVertical))
      << "an x drawn for another letter is no pair for x";
}

TEST(GlyphTest, AsciiSignsForTheLinePieces) {
  const std::pair<LinePiece, char> signs[] = {
      {LinePiece::kVertical, '|'}, {LinePiece::kHorizontal, '-'}, {LinePiece::kTopLeft, '+'},
      {LinePiece::kTeeDown, '+'},  {LinePiece::kCross, '+'},      {LinePiece::kBlock, '#'},
  };
  for (auto [piece, sign] : signs) EXPECT_EQ(AsciiLinePiece(piece), sign) << int(piece);
}

}  // namespace
}  // namespace pegwarren

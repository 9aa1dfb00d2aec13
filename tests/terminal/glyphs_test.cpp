#include "terminal/glyphs.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

TEST(GlyphTest, TheGamesGlyphsInUnicode) {
  const std::pair<std::uint8_t, char32_t> glyphs[] = {
      {3, U'\u2665'},   {4, U'\u2666'},   {5, U'\u2663'},   {6, U'\u2660'},
      {179, U'\u2502'}, {194, U'\u252C'}, {196, U'\u2500'}, {197, U'\u253C'},
      {254, U'\u25A0'}, {'A', U'A'},      {0, U' '},
  };
  for (auto [code, unicode] : glyphs) EXPECT_EQ(UnicodeGlyph(code), unicode) << int(code);
}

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
  for (int code = 0; code < 256; ++code) {
    const AsciiGlyph glyph = AsciiGlyphFor(static_cast<std::uint8_t>(code));
    if (glyph.line != LinePiece::kNone) continue;
    EXPECT_GE(glyph.text, ' ') << code;
    EXPECT_LT(glyph.text, 127) << code;
  }
}

}  // namespace
}  // namespace pegwarren

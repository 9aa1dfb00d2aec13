#include "terminal/colour_map.h"

#include <gtest/gtest.h>

#include <array>

namespace pegwarren {
namespace {

TEST(ColourDepthTest, FollowsWhatTheTerminalOffers) {
  struct Case {
    bool HasColours;
    int Colours, Pairs;
    ColourDepth Depth;
  };
  const Case cases[] = {
      {true, 256, 65536, ColourDepth::k256},    // xterm-256color, tmux-256color
      {true, 256, 64, ColourDepth::kEight},     // too few pairs for 128 combinations
      {true, 16, 256, ColourDepth::kSixteen},   // xterm-16color
      {true, 8, 64, ColourDepth::kEight},       // xterm, screen, linux
      {true, 8, 32, ColourDepth::kMonochrome},  // cannot hold 8 x 8 combinations
      {false, 256, 65536, ColourDepth::kMonochrome},
      {true, 2, 0, ColourDepth::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.HasColours, c.Colours, c.Pairs), c.Depth)
        << c.Colours << " colours, " << c.Pairs << " pairs";
  }
}

TEST(TerminalColourTest, MapsThePcPaletteAtEachDepth) {
  // PC order: black, blue, green, cyan, red, magenta, brown, light grey, then
  // the bright eight.
  const std::array<int, 16> xterm256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                        240, 63, 83, 87, 203, 207, 227, 231};
  const std::array<int, 16> ansi16 = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(TerminalColour(pc, ColourDepth::k256), xterm256[pc]) << pc;
    EXPECT_EQ(TerminalColour(pc, ColourDepth::kSixteen), ansi16[pc]) << pc;
    EXPECT_EQ(TerminalColour(pc, ColourDepth::kEight), ansi16[pc] & 7) << pc;
    EXPECT_EQ(TerminalColour(pc, ColourDepth::kMonochrome), -1) << pc;
  }
}

TEST(StyleTest, SplitsTheAttributeIntoForegroundBackgroundAndBlink) {
  struct Case {
    std::uint8_t Attribute;
    ColourDepth Depth;
    TerminalStyle Style;
  };
  const Case cases[] = {
      // Yellow (14) on blue (1), blinking.
      {0x9E, ColourDepth::k256, {227, 19, false, true, false}},
      {0x9E, ColourDepth::kSixteen, {11, 4, false, true, false}},
      {0x9E, ColourDepth::kEight, {3, 4, true, true, false}},
      // Brown (6) on light grey (7): dark writing stays unbolded at 8 colours.
      {0x76, ColourDepth::kEight, {3, 7, false, false, false}},
      {0x76, ColourDepth::k256, {130, 248, false, false, false}},
      // Monochrome: light panels reversed, bright writing bold.
      {0x70, ColourDepth::kMonochrome, {-1, -1, false, false, true}},
      {0x0F, ColourDepth::kMonochrome, {-1, -1, true, false, false}},
      {0x07, ColourDepth::kMonochrome, {-1, -1, false, false, false}},
  };
  for (const Case& c : cases) {
    const TerminalStyle got = StyleForAttribute(c.Attribute, c.Depth);
    EXPECT_EQ(got, c.Style) << "attribute " << int(c.Attribute) << " depth " << int(c.Depth)
                            << ": fg " << got.Foreground << " bg " << got.Background << " bold "
                            << got.Bold << " blink " << got.Blink << " reverse " << got.Reverse;
  }
}

}  // namespace
}  // namespace pegwarren

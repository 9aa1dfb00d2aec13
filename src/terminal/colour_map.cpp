#include "terminal/colour_map.h"

#include <array>

namespace pegwarren {

namespace {

// The PC numbers its colours blue=1, green=2, red=4; ANSI numbers them
// red=1, green=2, blue=4.
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The xterm-256 entries nearest to the CGA palette; brown is 130 (#af5f00),
// not the dark yellow that colour 3 often shows.
constexpr std::array<int, 16> kPcToXterm256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                               240, 63, 83, 87, 203, 207, 227, 231};

constexpr int kPairsForAllCombinations = 129;  // 16 x 8, besides the default pair 0

}  // namespace

ColourDepth ChooseColourDepth(bool hasColours, int colours, int pairs) {
  if (!hasColours || colours < 8 || pairs < 64) return ColourDepth::kMonochrome;
  if (colours >= 256 && pairs >= kPairsForAllCombinations) return ColourDepth::k256;
  if (colours >= 16 && pairs >= kPairsForAllCombinations) return ColourDepth::kSixteen;
  return ColourDepth::kEight;
}

int TerminalColour(int pc, ColourDepth depth) {
  pc &= 0x0F;
  switch (depth) {
    case ColourDepth::k256:
      return kPcToXterm256[pc];
    case ColourDepth::kSixteen:
      return kPcToAnsi[pc & 7] + (pc & 8);
    case ColourDepth::kEight:
      return kPcToAnsi[pc & 7];
    case ColourDepth::kMonochrome:
      break;
  }
  return -1;
}

TerminalStyle StyleForAttribute(std::uint8_t attribute, ColourDepth depth) {
  const int fore = attribute & 0x0F;
  const int back = (attribute >> 4) & 0x07;
  TerminalStyle style;
  style.Blink = (attribute & 0x80) != 0;
  if (depth == ColourDepth::kMonochrome) {
    // Light backgrounds (the black and white display's panels) as reverse
    // video, bright writing as bold.
    style.Reverse = back != 0;
    style.Bold = fore >= 8;
    return style;
  }
  style.Foreground = TerminalColour(fore, depth);
  style.Background = TerminalColour(back, depth);
  style.Bold = depth == ColourDepth::kEight && fore >= 8;
  return style;
}

}  // namespace pegwarren

// How the PC's sixteen colours show on a terminal.
//
// A cell's attribute holds a PC foreground (0-15), a background (0-7) and a
// blink bit. Terminals differ in what they offer, so the mapping depends on
// the colour depth: the nearest entries of the xterm 256-colour cube on
// 256-colour terminals (which also escapes themes that repaint colours
// 0-15), the sixteen ANSI colours in their own order on 16-colour terminals,
// bright foregrounds as bold on 8-colour ones, and bold and reverse video
// where there is no colour at all.
#pragma once

#include <cstdint>

namespace pegwarren {

enum class ColourDepth { kMonochrome, kEight, kSixteen, k256 };

// Picks the depth from what the terminal reports. The richer depths need a
// colour pair for each of the 128 foreground and background combinations.
ColourDepth ChooseColourDepth(bool hasColours, int colours, int pairs);

// The terminal's colour number for PC colour pc (0-15) at the given depth;
// at 8 colours the bright half maps onto the dark half (bold adds the
// brightness); -1 in monochrome.
int TerminalColour(int pc, ColourDepth depth);

struct TerminalStyle {
  int Foreground = -1;  // terminal colour numbers, -1 in monochrome
  int Background = -1;
  bool Bold = false;
  bool Blink = false;
  bool Reverse = false;
  bool operator==(const TerminalStyle&) const = default;
};

TerminalStyle StyleForAttribute(std::uint8_t attribute, ColourDepth depth);

}  // namespace pegwarren

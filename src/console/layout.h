// The fixed regions of the screen and its two colour schemes.
//
// Every place the game draws is one of these regions; positions inside them
// are given in the region's own coordinates, so the layout is named here
// once. The schemes are the PC colours (0..15) of each region's background
// and writing.
#pragma once

#include "console/text_screen.h"

namespace pegwarren {

inline constexpr Region FullScreen{1, 1, 80, 25};
inline constexpr Region PegBoard{1, 1, 79, 6};
inline constexpr Region StatusLine{2, 7, 78, 7};
inline constexpr Region MessageArea{2, 9, 24, 19};
inline constexpr Region CardTableWithLabels{26, 9, 61, 19};
inline constexpr Region CardTable{36, 9, 61, 19};
inline constexpr Region ScoreTable{63, 9, 78, 19};
inline constexpr Region HelpArea{2, 21, 78, 23};
inline constexpr Region FunctionKeyLine{7, 25, 67, 25};

// The colours of every region; the defaults are the colour display's.
struct ColourScheme {
  int PlayerTrackBack = 6, PlayerTrackFore = 3;
  int ComputerTrackBack = 4, ComputerTrackFore = 15;
  int StatusBack = 5, StatusFore = 15;
  int MessageBack = 6, MessageFore = 0;
  int TableBack = 2, TableFore = 15;
  int ScoreBack = 1, ScoreFore = 15;
  int HelpBack = 3, HelpFore = 0;
  int BlackSuitFore = 0, RedSuitFore = 4;
  int CardBackFore = 5;
};

inline constexpr ColourScheme ColourDisplayScheme{};

// Black and white: black writing on light grey everywhere.
inline constexpr ColourScheme BlackAndWhiteScheme{15, 0,  15, 0,  15, 0, 15, 0, 15,
                                                  0,  15, 0,  15, 0,  0, 0,  0};

}  // namespace pegwarren

// The fixed regions of the screen and the two colour schemes.
#pragma once

#include "game/game.h"
#include "screen/text_screen.h"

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

// Makes a region current (cursor at its top left); colours are untouched.
void SelectRegion(Game& g, const Region& region);

// Fills g.Colours from g.ColourMode: the colour display's values, or black
// writing on light grey everywhere. Repaints nothing.
void ApplyColourScheme(Game& g);

void SelectMessageArea(Game& g);  // MessageBack / MessageFore
void SelectHelpArea(Game& g);     // HelpBack / HelpFore
void SelectCardTable(Game& g);    // TableBack; the foreground is left alone
void SelectPegBoard(Game& g);     // colours left alone

}  // namespace pegwarren

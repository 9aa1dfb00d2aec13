// Making one of the screen's regions current, with its colours.
#pragma once

#include "console/layout.h"
#include "state/game.h"

namespace pegwarren {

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

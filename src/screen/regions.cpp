#include "screen/regions.h"

namespace pegwarren {

void SelectRegion(Game& g, const Region& r) {
  g.console.SetRegion(r.x1, r.y1, r.x2, r.y2);
}

void ApplyColourScheme(Game& g) {
  if (g.ColourMode) {
    g.Colours = ColourScheme{};  // the colour display's values are the defaults
    return;
  }
  // Black and white: black writing on light grey everywhere.
  ColourScheme& c = g.Colours;
  c.PlayerTrackBack = c.ComputerTrackBack = c.StatusBack = c.MessageBack = c.TableBack =
      c.ScoreBack = c.HelpBack = 15;
  c.PlayerTrackFore = c.ComputerTrackFore = c.StatusFore = c.MessageFore = c.TableFore =
      c.ScoreFore = c.HelpFore = c.BlackSuitFore = c.RedSuitFore = c.CardBackFore = 0;
}

void SelectMessageArea(Game& g) {
  g.console.Background(g.Colours.MessageBack);
  g.console.Foreground(g.Colours.MessageFore);
  SelectRegion(g, MessageArea);
}

void SelectHelpArea(Game& g) {
  g.console.Background(g.Colours.HelpBack);
  g.console.Foreground(g.Colours.HelpFore);
  SelectRegion(g, HelpArea);
}

void SelectCardTable(Game& g) {
  g.console.Background(g.Colours.TableBack);
  SelectRegion(g, CardTable);
}

void SelectPegBoard(Game& g) {
  SelectRegion(g, PegBoard);
}

}  // namespace pegwarren

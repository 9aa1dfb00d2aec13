/*
 * Each Select function points the console at one region; those that set colours take them from
 * g.Colours, so after a change of g.ColourMode ApplyColourScheme has to run first or they keep the
 * old scheme.
 */
#include "screen/regions.h"

namespace pegwarren {

void SelectRegion(Game& g, const Region& r) {
  g.Io.SetRegion(r.X1, r.Y1, r.X2, r.Y2);
}

void ApplyColourScheme(Game& g) {
  g.Colours = g.ColourMode ? ColourDisplayScheme : BlackAndWhiteScheme;
}

void SelectMessageArea(Game& g) {
  g.Io.Background(g.Colours.MessageBack);
  g.Io.Foreground(g.Colours.MessageFore);
  SelectRegion(g, MessageArea);
}

void SelectHelpArea(Game& g) {
  g.Io.Background(g.Colours.HelpBack);
  g.Io.Foreground(g.Colours.HelpFore);
  SelectRegion(g, HelpArea);
}

void SelectCardTable(Game& g) {
  g.Io.Background(g.Colours.TableBack);
  SelectRegion(g, CardTable);
}

void SelectPegBoard(Game& g) {
  SelectRegion(g, PegBoard);
}

}  // namespace pegwarren

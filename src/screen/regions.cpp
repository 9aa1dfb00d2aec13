#include "screen/regions.h"

namespace pegwarren {

void SelectRegion(Game& g, const Region& r) {
  g.console.SetRegion(r.x1, r.y1, r.x2, r.y2);
}

void ApplyColourScheme(Game& g) {
  g.Colours = g.ColourMode ? ColourDisplayScheme : BlackAndWhiteScheme;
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

// Stand-in until the real help pages land: F1 only clears the help area.
#include "intro/help.h"

#include "screen/regions.h"

namespace pegwarren {

std::vector<std::string> HelpLines(int) { return {}; }
void ShowHelp(Game& g, int) {
  SelectHelpArea(g);
  g.console.ClearRegion();
}

}  // namespace pegwarren

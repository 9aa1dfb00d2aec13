// Stand-in until the real welcome screen lands: colour, no rules.
#include "intro/welcome.h"

#include "screen/regions.h"

namespace pegwarren {

void WelcomeScreen(Game& g) {
  g.RulesRead = false;
  g.ColourMode = true;
  ApplyColourScheme(g);
}

}  // namespace pegwarren

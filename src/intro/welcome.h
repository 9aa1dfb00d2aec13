// The welcome screen: the choice of display, the function keys and the
// rules page.
#pragma once

#include "state/game.h"

namespace pegwarren {

void WelcomeScreen(Game& g);

}  // namespace pegwarren

// The welcome screen: the choice of display, the function keys and the
// rules page.
#pragma once

#include "state/game.h"

namespace pegwarren {

// False when the person pressed F10 there.
bool WelcomeScreen(Game& g);

}  // namespace pegwarren

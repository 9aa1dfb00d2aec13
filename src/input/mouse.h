// The mouse layer: the driver's functions, harmless without a mouse.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace pegwarren {

bool MouseReset(Game& g);
void MouseShow(Game& g);
void MouseHide(Game& g);
void MouseRead(Game& g, std::int16_t& x, std::int16_t& y, std::int16_t& buttons);
// At the start of every wait, so a press answers only the wait that was
// showing when it was made.
void MouseForgetPresses(Game& g);
void MouseSetXRange(Game& g, int min, int max);
void MouseSetYRange(Game& g, int min, int max);

}  // namespace pegwarren

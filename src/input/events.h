// The two waiting routines through which every key and click arrives.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace pegwarren {

// The typed characters that ReadEvent passes through (upper-cased).
inline constexpr std::string_view AcceptedKeys = "23456789ATJQKHCDSGO";

// Event characters besides the accepted keys.
inline constexpr char kFunctionEvent = 'f';  // a key with an extended code
inline constexpr char kOtherKeyEvent = 'n';  // an ordinary key outside AcceptedKeys
inline constexpr char kLeftButton = 'L', kRightButton = 'R', kMiddleButton = 'M';

// What F1, F2, F3, F4 and F10 do at every wait: F1 shows helpPage (and
// toggles HelpOn when toggleHelp), F2 reveal, F3 sound, F4 colours, F10
// quit. Other scan codes do nothing.
void ActOnFunctionKey(Game& g, int scanCode, int helpPage, bool toggleHelp);

// Waits for one event: an accepted key, 'f', 'n', 'L', 'R' or 'M'. Acts on
// the function keys (F1 help for helpPage, F2 reveal, F3 sound, F4 colours,
// F10 quit). The space bar never ends it.
char ReadEvent(Game& g, std::int16_t& x, std::int16_t& y, std::int16_t& buttons, int helpPage);
// "Press space ": waits for the space bar or the left button alone.
void WaitToContinue(Game& g, int helpPage);
// The person's hand slot under a pointer position in pixels.
int SlotFromMouseX(int x);

}  // namespace pegwarren

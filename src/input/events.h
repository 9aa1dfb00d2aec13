// The two waiting routines through which every key and click arrives.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/seat.h"
#include "screen/coach_page.h"
#include "state/game.h"

namespace pegwarren {

// The typed characters that ReadEvent passes through (upper-cased).
inline constexpr std::string_view AcceptedKeys = "23456789ATJQKHCDSGO";

// Event characters besides the accepted keys.
inline constexpr char kFunctionEvent = 'f';  // a key with an extended code
inline constexpr char kOtherKeyEvent = 'n';  // an ordinary key outside AcceptedKeys
inline constexpr char kLeftButton = 'L', kRightButton = 'R', kMiddleButton = 'M';
// The take-back key, u (either case): it names no card, so no name typed
// can ever be read as it.
inline constexpr char kTakeBackEvent = 'U';
// F10: the person leaves the game where it stands. No key typed gives it
// (typed letters come upper-cased).
inline constexpr char kQuitEvent = 'x';

// What F1, F2, F3, F4 and F10 do at every wait: F1 shows helpPage (and
// toggles HelpOn when toggleHelp), F2 reveal, F3 sound, F4 colours, F10
// quit (true: the person asked to leave); F5 the coach page for `coach`.
// Other scan codes do nothing.
[[nodiscard]] bool ActOnFunctionKey(Game& g, int scanCode, int helpPage, bool toggleHelp,
                                    CoachStep coach = CoachStep::kNone);

// One key press: an ordinary code, or 0 and a scan code for a function or
// cursor key.
struct KeyPress {
  int Code = 0;
  int ScanCode = 0;
};

// Every key is taken through these. Besides the console's function keys,
// `?` reads as F1, and Escape followed by a digit (at once, or within
// kEscapeDigitMs) as F1 to F10 (1 to 9, then 0), for terminals that keep
// F1 or F10 for themselves. An Escape alone, or followed by any other key,
// is an ordinary key, and the key after it is read next.
bool KeyWaiting(Game& g);
KeyPress ReadKeyPress(Game& g);

// Waits for one event: an accepted key, 'f', 'n', 'U', 'L', 'R' or 'M', or
// kQuitEvent after F10. Acts on the function keys (F1 help for helpPage,
// F2 reveal, F3 sound, F4 colours, F5 the coach page for `coach`). The
// space bar never ends it.
char ReadEvent(Game& g, std::int16_t& x, std::int16_t& y, std::int16_t& buttons, int helpPage,
               CoachStep coach = CoachStep::kNone);
// "Press space ": waits for the space bar or the left button alone. F5
// shows the coach page for `coach`. Gives kQuit after F10; kTakeBack
// after u where the person has a choice to take back there (in the play
// once he has chosen in the deal; in the count-up his claim, until the
// next count begins); else kWentOn.
[[nodiscard]] Reaction WaitToContinue(Game& g, int helpPage, CoachStep coach = CoachStep::kNone);
// The bell for a take-back when there is nothing to take back: once for
// every press of u typed so far, which are dropped with it.
void RefuseTakeBack(Game& g);
// A hold of up to `ms` to read what is shown, which space or the left
// button ends at once; the spaces typed are used up by it, never kept for
// the next wait. Other keys typed meanwhile are kept for the next wait.
void HoldUntilSpace(Game& g, int ms);
// A wait that brisk play turns into a hold of `briskPauseMs` to read what
// is shown (HoldUntilSpace); without brisk play, WaitToContinue.
[[nodiscard]] Reaction WaitToContinueOrPause(Game& g, int helpPage, int briskPauseMs,
                                             CoachStep coach = CoachStep::kNone);
// The person's hand slot under a pointer position in pixels.
int SlotFromMouseX(int x);

}  // namespace pegwarren

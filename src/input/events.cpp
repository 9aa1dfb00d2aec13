#include "input/events.h"

#include <cctype>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "input/mouse.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/recolour.h"
#include "screen/regions.h"
#include "screen/status_line.h"
#include "state/pauses.h"

namespace pegwarren {

namespace {

// The waits block in the console for kWaitSliceMs at a time instead of
// spinning, so a prompt costs no CPU while nobody touches the keyboard or
// the mouse.

// Pixels of the mouse driver: 8 by 8 to a character cell.
constexpr int kCellPixels = 8;
constexpr int PixelOf(int screenCell) {
  return (screenCell - 1) * kCellPixels;
}

// While a prompt waits, the pointer is held on the person's hand line,
// between the first slot's rank and the last slot's suit.
constexpr int kHandRowPixel = PixelOf(ScreenRowOfLine(kPlayerHandLine));
constexpr int kHandFirstPixel = PixelOf(ScreenColumnOfSlot(1));
constexpr int kHandLastPixel = PixelOf(ScreenColumnOfSlot(kRowSlots) + 1);

// Where the cursor goes back to in the message area after a function key
// redrew the screen: the line on which entries are echoed.
constexpr int kEchoLine = 4;

// The lines of "Press space " (and, with a mouse, of the button's words).
constexpr int kMouseContinueLine = 9, kContinueLine = 11;

constexpr int kEscapeCode = 27;

// The key that left a page of the coach goes on to the prompt beneath, so
// that typing on at once loses nothing (`3d` both closes the page and names
// the three). Space, Escape and function keys only leave the page.
void HandOnKeyThatLeft(Game& g, const KeyPress& left) {
  if (left.Code == 0 || left.Code == ' ' || left.Code == kEscapeCode) return;
  g.HeldKeys.push_front(left.Code);
}

// The coach page for this step, until any key is pressed; then the screen
// under it as it was. Asking the coach at a choice is help, as F1's advice
// is; the review of a deal played is not.
void ShowCoach(Game& g, CoachStep coach) {
  if (g.WelcomeShowing || coach == CoachStep::kNone) return;
  const std::vector<std::string> lines = CoachLines(g, coach);
  if (lines.empty()) return;
  if (coach != CoachStep::kReview) g.Helped = true;
  const Region area = CoachArea(coach);
  const ScreenPicture before = TakePicture(g, area);
  DrawCoachPage(g, area, lines);
  // The keyboard alone is read (a function key, or Escape and a digit, is
  // one key): a click meanwhile stays with the mouse driver, and the next
  // wait forgets it.
  const KeyPress left = ReadKeyPress(g);
  PutBack(g, before);
  HandOnKeyThatLeft(g, left);
}

}  // namespace

bool ActOnFunctionKey(Game& g, int scanCode, int helpPage, bool toggleHelp, CoachStep coach) {
  switch (scanCode) {
    case scan::kF1:
      // The deal of the day is played without the advice help brings.
      if (toggleHelp && g.Options.Daily.empty()) g.HelpOn = !g.HelpOn;
      ShowHelp(g, helpPage);
      break;
    case scan::kF2:
      if (!g.Options.Daily.empty()) break;  // nor a look at the computer's cards
      if (g.Options.AgainstPerson) break;   // another person's cards
      g.RevealOn = !g.RevealOn;
      g.Peeked = true;
      break;
    case scan::kF3:
      g.SoundOn = !g.SoundOn;
      break;
    case scan::kF4:
      g.ColourMode = !g.ColourMode;
      ApplyColourScheme(g);
      // The whole game on the screen takes the new colours at once. The
      // welcome screen has colours of its own and keeps them.
      if (!g.WelcomeShowing) RecolourScreen(g);
      break;
    case scan::kF5:
      // The coach of the deal of the day looks back at a deal done, never
      // at a choice to make.
      if (!g.Options.Daily.empty() && coach != CoachStep::kReview) break;
      ShowCoach(g, coach);
      break;
    case scan::kF10:
      return true;
    default:
      break;
  }
  return false;
}

namespace {

constexpr int kEscape = 27;

int NextCode(Game& g) {
  if (g.HeldKeys.empty()) return g.Io.ReadKey();
  const int code = g.HeldKeys.front();
  g.HeldKeys.pop_front();
  return code;
}

// The function key that Escape and this digit stand for, or 0.
int FunctionKeyOfDigit(int code) {
  if (code >= '1' && code <= '9') return scan::kF1 + (code - '1');
  if (code == '0') return scan::kF10;
  return 0;
}

char UpperCase(int code) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
}

}  // namespace

bool KeyWaiting(Game& g) {
  return !g.HeldKeys.empty() || g.Io.KeyPressed();
}

KeyPress ReadKeyPress(Game& g) {
  Console& c = g.Io;
  const int code = NextCode(g);
  if (code == 0) return {0, NextCode(g)};
  if (code == '?') return {0, scan::kF1};
  if (code != kEscape) return {code, 0};
  // Escape: the key after it decides. It is held for the next read unless
  // it is a digit, which makes the pair a function key.
  if (g.HeldKeys.empty()) {
    if (!c.KeyPressed()) c.WaitForInput(kEscapeDigitMs);
    if (!c.KeyPressed()) return {kEscape, 0};
    g.HeldKeys.push_back(c.ReadKey());
    if (g.HeldKeys.back() == 0) g.HeldKeys.push_back(c.ReadKey());  // and its scan code
  }
  if (const int scanCode = FunctionKeyOfDigit(g.HeldKeys.front()); scanCode != 0) {
    g.HeldKeys.pop_front();
    return {0, scanCode};
  }
  return {kEscape, 0};
}

char ReadEvent(Game& g, std::int16_t& x, std::int16_t& y, std::int16_t& buttons, int helpPage,
               CoachStep coach) {
  Console& c = g.Io;
  MouseShow(g);
  MouseForgetPresses(g);
  char result = kOtherKeyEvent;
  char pending = ' ';
  bool quit = false;
  g.LastKeyCode = 0;
  for (;;) {
    pending = ' ';
    const bool keyRead = KeyWaiting(g);
    if (keyRead) {
      const auto [code, scanCode] = ReadKeyPress(g);
      if (code == 0) {
        pending = kFunctionEvent;
        quit = ActOnFunctionKey(g, scanCode, helpPage, /*toggleHelp=*/true, coach);
        // The welcome screen holds no game to redraw; its region and cursor
        // stay where its own lines go on.
        if (!g.WelcomeShowing) {
          ShowStatusLine(g, quit);
          ShowHands(g);
          SelectMessageArea(g);
          c.GoTo(1, kEchoLine);
        }
        result = kFunctionEvent;
      } else {
        g.LastKeyCode = code;
        pending = UpperCase(code);
        result = AcceptedKeys.find(pending) != std::string_view::npos   ? pending
                 : pending == kTakeBackEvent && g.Options.Daily.empty() ? kTakeBackEvent
                                                                        : kOtherKeyEvent;
      }
    }
    if (g.MousePresent) {
      buttons = 0;
      MouseSetYRange(g, kHandRowPixel, kHandRowPixel);
      MouseSetXRange(g, kHandFirstPixel, kHandLastPixel);
      MouseRead(g, x, y, buttons);
      // One button gives its letter and beats a key read in the same poll.
      // Two or more at once are no button's event: a key read with them is
      // the answer; alone they are taken as the middle button, which names
      // no card and moves no game on, so an accidental squeeze does nothing
      // a player did not mean.
      const bool chord = buttons != 0 && buttons != 1 && buttons != 2 && buttons != 4;
      if (buttons == 4 || (chord && !keyRead)) {
        pending = result = kMiddleButton;
      } else if (buttons == 2) {
        pending = result = kRightButton;
      } else if (buttons == 1) {
        pending = result = kLeftButton;
      }
    }
    if (pending != ' ' || buttons != 0) break;
    c.WaitForInput(kWaitSliceMs);
  }
  c.Delay(AfterEventPauseMs(g.Options));
  MouseHide(g);
  return quit ? kQuitEvent : result;
}

namespace {

// Whether u at a "Press space " takes the person's last choice back: in
// the play once he has chosen in the deal (his card or go, as at the
// prompt); in the count-up his claim of his own count, until the next
// count begins. Never once the game is over.
bool TakeBackAtWait(const Game& g) {
  const DealEngine& engine = Engine(g);
  if (engine.Over()) return false;
  const DealStep step = engine.Next();
  if (step == DealStep::kPlay || step == DealStep::kEndSeries || step == DealStep::kClearSeries)
    return PersonChoseInDeal(engine.State().Log);
  const std::vector<Decision>& made = engine.State().Log.Decisions;
  if (made.empty() || made.back().By != kPerson || made.back().Act != Decision::Kind::kClaim)
    return false;
  // The count after the claimed one has not begun: the person as the
  // non-dealer claimed his hand, or as the dealer his hand or his crib.
  const bool personDeals = engine.State().Dealer == kPerson;
  return personDeals ? step == DealStep::kCountCrib || step == DealStep::kStartDeal
                     : step == DealStep::kCountDealer;
}

}  // namespace

Reaction WaitToContinue(Game& g, int helpPage, CoachStep coach) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.Foreground(g.Colours.MessageFore);
  if (g.MousePresent) {
    c.GoTo(1, kMouseContinueLine);
    c.Write("Press ");
    c.Foreground(g.Colours.MessageFore + kBlink);
    c.Write("left");
    c.Foreground(g.Colours.MessageFore);
    c.Write(" mouse");
    c.EndLine();
    c.Write("button or");
  }
  c.GoTo(1, kContinueLine);
  c.Write("Press space ");
  // Where the cursor stands at the prompt, for a terminal that shows it.
  const int entryX = c.Screen().CursorX();
  MouseForgetPresses(g);
  int pending = -1;  // no key read yet
  // A game replayed quietly passes every wait of its own: the space that
  // answered it was pressed before the game was left.
  if (c.Quiet()) pending = ' ';
  while (pending != ' ') {
    g.MouseButtons = 0;
    if (g.MousePresent) MouseRead(g, g.MouseX, g.MouseY, g.MouseButtons);
    bool keyRead = false;
    if (KeyWaiting(g)) {
      keyRead = true;
      const auto [code, scanCode] = ReadKeyPress(g);
      if (code == 0) {
        if (ActOnFunctionKey(g, scanCode, helpPage, /*toggleHelp=*/false, coach))
          return Reaction::kQuit;
      } else {
        pending = code;
        if (UpperCase(code) == kTakeBackEvent && TakeBackAtWait(g)) return Reaction::kTakeBack;
      }
      ShowStatusLine(g);
      SelectMessageArea(g);
      c.GoTo(entryX, kContinueLine);
    }
    if (pending == ' ' || g.MouseButtons == 1) break;
    if (!keyRead) c.WaitForInput(kWaitSliceMs);
  }
  c.Delay(AfterContinuePauseMs(g.Options));
  SelectHelpArea(g);
  c.ClearRegion();
  return Reaction::kWentOn;
}

namespace {

// Takes every key typed so far into the held keys, and every one that
// `dropped` names out of them: true when there was one. A function key's
// two codes stay together (its scan code is never taken for a key).
bool DropTypedKeys(Game& g, bool (*dropped)(int code)) {
  Console& c = g.Io;
  while (c.KeyPressed()) {
    const int code = c.ReadKey();
    g.HeldKeys.push_back(code);
    if (code == 0) g.HeldKeys.push_back(c.ReadKey());
  }
  bool found = false;
  std::deque<int> kept;
  for (auto key = g.HeldKeys.begin(); key != g.HeldKeys.end(); ++key) {
    if (*key != 0 && dropped(*key)) {
      found = true;
      continue;
    }
    kept.push_back(*key);
    if (*key == 0 && std::next(key) != g.HeldKeys.end()) kept.push_back(*++key);
  }
  g.HeldKeys = std::move(kept);
  return found;
}

bool IsSpace(int code) {
  return code == ' ';
}

bool IsTakeBackKey(int code) {
  return UpperCase(code) == kTakeBackEvent;
}

}  // namespace

void HoldUntilSpace(Game& g, int ms) {
  Console& c = g.Io;
  // A game replayed quietly passes its holds at once and reads no key.
  if (c.Quiet()) return;
  MouseForgetPresses(g);
  for (int left = ms; left > 0;) {
    if (DropTypedKeys(g, IsSpace)) return;
    if (g.MousePresent) {
      std::int16_t x = 0, y = 0, buttons = 0;
      MouseRead(g, x, y, buttons);
      if (buttons == 1) return;
    }
    left -= c.PauseForInput(left);
  }
}

void RefuseTakeBack(Game& g) {
  ErrorCue(g);
  DropTypedKeys(g, IsTakeBackKey);
}

Reaction WaitToContinueOrPause(Game& g, int helpPage, int briskPauseMs, CoachStep coach) {
  if (!g.Options.Brisk) return WaitToContinue(g, helpPage, coach);
  HoldUntilSpace(g, briskPauseMs);
  return Reaction::kWentOn;
}

int SlotFromMouseX(int x) {
  // Columns are counted from the cell before the first slot, so the cells
  // of slot n give n; a cell left of the hand gives 0 or less.
  const int column = x / kCellPixels + 1;
  return (column - ScreenColumnOfSlot(1) + kSlotWidth) / kSlotWidth;
}

}  // namespace pegwarren

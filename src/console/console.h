// The console services: everything the game needs from the machine.
//
// The game sees one Console: an 80x25 text screen with regions, a cursor and
// colours; a keyboard whose function keys arrive as two codes (0, then the
// PC scan code); a speaker tone; a millisecond delay; a random source; and a
// text-mode mouse driver. Two back ends stand behind it: the terminal (what
// players use) and the scripted console (what the tests drive). Both keep
// their picture in the same TextScreen, so the layout rules live in one
// place.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text_screen.h"

namespace pegwarren {

// Added to a foreground colour, makes the text blink.
inline constexpr int kBlink = 128;

// PC scan codes of the keys the game acts on (the second of the two codes).
namespace scan {
inline constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
                     kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr int kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                     kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

class Console {
 public:
  virtual ~Console() = default;

  // Once, before anything else: the screen and the keyboard ready.
  virtual void Start() {}
  // The end of the program with its exit code. Back ends restore what they
  // changed; the game returns the code from its main routine afterwards.
  virtual void End(int /*code*/) {}

  // --- The text screen (same rules on every back end) ---
  void SetRegion(int x1, int y1, int x2, int y2) { screen_.SetRegion(x1, y1, x2, y2); }
  void ClearRegion() { screen_.ClearRegion(); }
  void ClearToEndOfLine() { screen_.ClearToEndOfLine(); }
  void GoTo(int x, int y) { screen_.GoTo(x, y); }
  void Foreground(int k) { screen_.Foreground(k); }
  void Background(int k) { screen_.Background(k); }
  void Write(std::string_view cp437) { screen_.Write(cp437); }
  void WriteChar(std::uint8_t code) { screen_.WriteChar(code); }
  void WriteInt(long value) { screen_.WriteInt(value); }
  void EndLine() { screen_.EndLine(); }
  void Recolour(int x, int y, std::uint8_t attribute) { screen_.Recolour(x, y, attribute); }
  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }
  // Puts what was drawn on the terminal now, for a program about to wait on
  // something other than the keyboard (the other side of a table). Back
  // ends that show every cell as it is written need nothing.
  virtual void ShowNow() {}

  // --- Keyboard ---
  // True when a key is waiting; consumes nothing and never blocks.
  virtual bool KeyPressed() = 0;
  // Waits for one key. A key with an extended code gives 0, and its scan
  // code on the next read.
  virtual int ReadKey() = 0;
  // Blocks until a key or a mouse event arrives or max_ms pass, whichever is
  // first. The waiting routines call it between polls instead of spinning.
  virtual void WaitForInput(int maxMs) = 0;

  // --- Time and sound ---
  virtual void Delay(int ms) = 0;
  // A pause of up to max_ms that ends as soon as a key or a mouse event
  // arrives; returns the milliseconds that passed. While quiet it passes
  // at once, as Delay does, and says max_ms passed.
  virtual int PauseForInput(int maxMs) {
    Delay(maxMs);
    return maxMs;
  }
  virtual void ToneOn(int hz) = 0;
  virtual void ToneOff() = 0;
  // While quiet (a game replayed up to where it was left), every back end
  // lets pauses pass at once and sounds no tone; the screen is drawn as
  // usual and shows as soon as the game waits for the person again.
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  bool Quiet() const { return quiet_; }

  // --- Random source ---
  // An integer in [0, n); 0 when n is 0 or less.
  virtual int Random(int n) = 0;
  // A fresh seed for a new game.
  virtual void SeedFromClock() = 0;
  // The seed of the current game, so that a game left can be dealt again
  // card for card; and a new game begun from such a seed instead of a
  // fresh one.
  virtual std::uint32_t GameSeed() const = 0;
  virtual void SeedGame(std::uint32_t seed) = 0;

  // --- Mouse driver (pixels of 8 x 8 per cell; buttons 1 left, 2 right, 4 middle) ---
  virtual bool MouseReset() = 0;
  virtual void MouseShow() = 0;
  virtual void MouseHide() = 0;
  virtual void MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) = 0;
  // Called as each wait for the person begins: a press made before it (in a
  // pause, or while the game was busy) and already released answers nothing
  // more; a button still held reads as down. Back ends first take in the
  // reports that have already come.
  virtual void MouseForgetPresses() = 0;
  virtual void MouseSetXRange(int min, int max) = 0;
  virtual void MouseSetYRange(int min, int max) = 0;

 protected:
  TextScreen screen_;
  bool quiet_ = false;
};

}  // namespace pegwarren

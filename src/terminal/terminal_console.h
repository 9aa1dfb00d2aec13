// The terminal back end: the game's console on a real terminal (ncursesw).
//
// The game writes into the console's TextScreen; this back end paints it on
// the terminal whenever the game stops to wait or pause, so the person sees
// each step as it settles. Keys and mouse reports are drained from curses
// into a queue of PC key codes and a text-mode mouse driver, and every wait
// blocks in curses with a timeout, so a prompt costs no CPU.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/mouse_driver.h"
#include "terminal/curses_input.h"
#include "terminal/screen_placement.h"
#include "terminal/terminal_painter.h"

struct screen;  // curses' SCREEN

namespace pegwarren {

struct TerminalOptions {
  std::optional<std::uint32_t> Seed;  // --seed N: reproducible games
  bool Colour = true;                 // false: drawn as on a terminal without colour
  // The terminal's cursor shown, left where the screen's cursor stands
  // after each paint: at a prompt, where the answer is typed.
  bool CursorAtPrompt = false;
};

// Thrown from a wait when the terminal has gone away (its input hung up or
// ended). The program then restores what it can and ends.
class TerminalGone : public std::runtime_error {
 public:
  TerminalGone() : std::runtime_error("the terminal went away") {}
};

class TerminalConsole : public Console {
 public:
  explicit TerminalConsole(TerminalOptions options);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Checks that standard input and output are a usable terminal and sets it
  // up; returns the message to print when it cannot.
  std::optional<std::string> Open();
  // Restores the terminal (also safe to call twice).
  void Close();

  void Start() override;
  void End(int code) override;
  bool KeyPressed() override;
  void ShowNow() override { Paint(); }
  int ReadKey() override;
  void WaitForInput(int maxMs) override;
  void Delay(int ms) override;
  int PauseForInput(int maxMs) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  int Random(int n) override;
  void SeedFromClock() override;
  std::uint32_t GameSeed() const override { return game_seed_; }
  void SeedGame(std::uint32_t seed) override;
  bool MouseReset() override;
  void MouseShow() override;
  void MouseHide() override;
  void MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) override;
  void MouseForgetPresses() override;
  void MouseSetXRange(int min, int max) override;
  void MouseSetYRange(int min, int max) override;

 private:
  using Clock = std::chrono::steady_clock;

  // Reads what curses has for up to timeout_ms (0: only what is there) and
  // everything that follows at once. Says what came (TakenInput bits).
  int TakeInput(int timeoutMs);
  void NoteEmptyRead(int timeoutMs, Clock::duration waited);
  // Waits until the deadline, taking input as it comes; stops early when
  // stop_on_input and a key or report the game can use has arrived.
  void WaitUntil(Clock::time_point deadline, bool stopOnInput);

  bool KeyAvailable() const;
  void Paint();
  void Resized();
  void Continued();
  void SwitchMouseReportsOn();
  // Writes bytes to the terminal now, after everything curses has buffered.
  void SendNow(std::string_view bytes);
  std::string ResetText() const;

  TerminalOptions options_;
  ::screen* curses_ = nullptr;
  bool open_ = false;
  bool unicode_ = false;
  bool linux_console_ = false;

  TerminalPainter painter_;
  ScreenPlacement placement_;

  std::deque<int> keys_;        // PC key codes not yet read by the game
  bool scan_code_due_ = false;  // the game has read a 0 and wants its scan code
  bool too_small_shown_ = false;

  bool mouse_reported_ = false;
  bool xterm_mouse_ = false;     // reports come as xterm escape sequences
  bool motion_reports_ = false;  // any-motion tracking switched on by hand
  // xterm's reports (SGR or X10) are decoded here rather than by curses,
  // whose mouse then stays off; all of the terminal's mouse modes are ours
  // to switch. The bytes curses reads pass through input_.
  bool own_mouse_ = false;
  std::string_view own_mouse_on_;  // the switches for all of them
  TerminalInput input_;
  unsigned long mouse_mask_ = 0;
  MouseDriver mouse_;

  int early_empty_reads_ = 0;

  std::mt19937 random_;
  std::uint32_t game_seed_ = 0;
  std::uint32_t games_seeded_ = 0;
};

}  // namespace pegwarren

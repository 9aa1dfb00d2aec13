// The plain back end: the game told as lines on a line terminal, for a
// screen reader. Nothing is painted and curses is not used: the lines go
// straight to standard output with no escape sequence at all (no colour,
// no cursor movement, no alternate screen), so the terminal's own cursor
// stays at the end of what was written, after the question. Keys are read
// one at a time with echo off (the game echoes what is typed at a
// question); Enter, Backspace and the function keys F1 to F10 (or Escape
// then a digit) are turned into the PC codes the game reads.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_out.h"
#include "terminal/terminal_console.h"

namespace pegwarren {

class PlainTerminal final : public Console, public LineOut {
 public:
  explicit PlainTerminal(TerminalOptions options);
  ~PlainTerminal() override;
  PlainTerminal(const PlainTerminal&) = delete;
  PlainTerminal& operator=(const PlainTerminal&) = delete;

  // Checks that standard input and output are a terminal and sets its
  // modes; returns the message to print when it cannot.
  std::optional<std::string> Open();
  // Puts the terminal's modes back (also safe to call twice).
  void Close();

  bool KeyPressed() override;
  int ReadKey() override;
  void WaitForInput(int maxMs) override;
  void Delay(int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override {}
  int Random(int n) override;
  void SeedFromClock() override;
  std::uint32_t GameSeed() const override { return game_seed_; }
  void SeedGame(std::uint32_t seed) override;
  bool MouseReset() override { return false; }
  void MouseShow() override {}
  void MouseHide() override {}
  void MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) override {
    x = y = buttons = 0;
  }
  void MouseForgetPresses() override {}
  void MouseSetXRange(int, int) override {}
  void MouseSetYRange(int, int) override {}

 protected:
  void Write(std::string_view text) override;

 private:
  // Reads what has come within timeout_ms (0: only what is there) into the
  // queue of keys; true when anything came.
  bool TakeInput(int timeoutMs);
  void SetModes();

  TerminalOptions options_;
  bool open_ = false;
  std::string bytes_;     // read, not yet made keys (an escape sequence cut short)
  std::deque<int> keys_;  // PC key codes not yet read by the game
  std::mt19937 random_;
  std::uint32_t game_seed_ = 0;
  std::uint32_t games_seeded_ = 0;
};

// The PC key codes that the bytes a terminal sends stand for: Enter and
// Backspace, the function keys F1 to F10 as 0 and the scan code, Escape then
// a digit as F1 to F10. Bytes that begin an escape sequence that may not
// be whole yet stay in `bytes` unless `whole` (nothing more is coming);
// sequences it does not know are dropped.
void DecodePlainKeys(std::string& bytes, std::deque<int>& keys, bool whole);

}  // namespace pegwarren

// The terminal back end: the game's console on a real terminal (ncursesw).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen/console.h"

namespace pegwarren {

struct TerminalOptions {
  std::optional<std::uint32_t> seed;  // --seed N: reproducible games
};

class TerminalConsole : public Console {
 public:
  explicit TerminalConsole(TerminalOptions options);
  ~TerminalConsole() override;

  // Checks that standard input and output are a usable terminal and sets it
  // up; returns the message to print when it cannot.
  std::optional<std::string> Open();
  // Restores the terminal (also safe to call twice).
  void Close();

  void Start() override;
  void End(int code) override;
  bool KeyPressed() override;
  int ReadKey() override;
  void WaitForInput(int max_ms) override;
  void Delay(int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  int Random(int n) override;
  void SeedFromClock() override;
  bool MouseReset() override;
  void MouseShow() override;
  void MouseHide() override;
  void MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) override;
  void MouseSetXRange(int min, int max) override;
  void MouseSetYRange(int min, int max) override;

 private:
  TerminalOptions options_;
};

}  // namespace pegwarren

// A console that plays a script instead of a person, for the tests.
//
// Keys and mouse states are queued as steps. A step arrives once every step
// before it has been taken up (its keys read, its mouse state read by the
// game), and not before the virtual time given with At(). Pauses and tones
// advance a virtual clock instead of sleeping, and every tone is recorded
// with its time. A test never hangs: when the game waits for input the
// script no longer has, the console throws ScriptEnded; when the game runs
// on but the script cannot move it (a button held at the end of the script
// answers every prompt for ever; input the game never reads), it throws
// ScriptStalled. Both messages show the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/mouse_driver.h"

namespace pegwarren {

// Thrown when the game waits for input that the script no longer has: the
// usual end of a scripted run. The message holds the screen as it stood.
class ScriptEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when the game goes on running but the script can no longer move it
// on: it polls without ever waiting (a spin), or it pauses on and on without
// taking anything from the script. A test of the game never expects it, so
// it fails the test at once, with the screen in its message, instead of
// running until the test's timeout.
class ScriptStalled : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ToneEvent {
  long AtMs;
  int Hz;  // 0 for tone off
  bool operator==(const ToneEvent&) const = default;
};

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::uint32_t seed = 1);

  // --- Building the script (screen columns and rows are 1-based) ---
  ScriptedConsole& Type(std::string_view text);       // one step per character
  ScriptedConsole& TypeAhead(std::string_view text);  // all in the buffer at once
  ScriptedConsole& Key(int code);                     // one ordinary key code
  ScriptedConsole& Function(int scanCode);            // 0, then the scan code
  // The buttons held from now on (1 left, 2 right, 4 middle), pointer at the cell.
  ScriptedConsole& Mouse(int column, int row, int buttons);
  ScriptedConsole& Click(int column, int row, int button);  // press, then release
  // The buttons held from virtual time at_ms on, whatever the game is doing
  // then (in the middle of a pause, say), as a person's hand moves: unlike
  // the steps above it waits for nothing the game does.
  ScriptedConsole& MouseAt(long atMs, int column, int row, int buttons);
  // A quick double click at that time: two clicks gap_ms apart, each let go
  // 10 ms after it was pressed.
  ScriptedConsole& DoubleClick(long atMs, int column, int row, int button, long gapMs = 150);
  // The next step arrives no earlier than this virtual time.
  ScriptedConsole& At(long ms);
  // The steps added from now on arrive only when the game waits for input
  // (a prompt), never while it polls in a pause or a hold: a person who
  // answers each prompt as it shows.
  ScriptedConsole& OnlyWhenWaited(bool on = true);
  ScriptedConsole& WithMouse(bool present = true);
  // Replaces the random source, e.g. by one that always yields 0.
  void SetRandom(std::function<int(int)> source) { random_override_ = std::move(source); }

  // --- Looking at what happened ---
  long Now() const { return now_ms_; }
  const std::vector<ToneEvent>& Tones() const { return tones_; }
  std::optional<int> ExitCode() const { return exit_code_; }
  bool ScriptDone() const { return steps_.empty() && keys_.empty() && timed_mouse_.empty(); }
  std::size_t StepsLeft() const { return steps_.size(); }
  const std::vector<std::uint32_t>& GameSeeds() const { return game_seeds_; }

  const Cell& CellAt(int x, int y) const { return screen_.At(x, y); }
  // UTF-8 text of screen row y, or of len cells from (x, y).
  std::string Row(int y) const;
  std::string Text(int x, int y, int len) const;
  // The whole screen as 25 lines of UTF-8 text, and as 25 lines of 80
  // two-digit hex attributes.
  std::string TextDump() const;
  std::string ColourDump() const;

  // Hook run whenever the game waits for input; a test may look at the
  // screen there (it sees each prompt as the person would).
  void OnWait(std::function<void(ScriptedConsole&)> hook) { on_wait_ = std::move(hook); }
  // Hook run just before each step of the script arrives: the screen as the
  // person sees it when pressing that key or button.
  void BeforeEachStep(std::function<void(ScriptedConsole&)> hook) {
    before_step_ = std::move(hook);
  }
  // Hook run at the start of every pause, with its length: the screen as
  // the person sees it while nothing can be answered.
  void OnDelay(std::function<void(ScriptedConsole&, int ms)> hook) { on_delay_ = std::move(hook); }
  // Hook run as every pause that input may end (a hold) begins, with its
  // length, before its time passes: a step added here with At() comes
  // during the hold.
  void OnHold(std::function<void(ScriptedConsole&, int ms)> hook) { on_hold_ = std::move(hook); }

  // --- Console ---
  void End(int code) override { exit_code_ = code; }
  bool KeyPressed() override;
  int ReadKey() override;
  void WaitForInput(int maxMs) override;
  void Delay(int ms) override;
  // Virtual time passes up to the next step of the script that may come
  // (or the whole pause when none is due within it), as one Delay.
  int PauseForInput(int maxMs) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  int Random(int n) override;
  void SeedFromClock() override;
  std::uint32_t GameSeed() const override { return game_seed_; }
  void SeedGame(std::uint32_t seed) override;
  bool MouseReset() override { return mouse_present_; }
  void MouseShow() override {
    if (mouse_present_) mouse_.Show(screen_);
  }
  void MouseHide() override { mouse_.Hide(screen_); }
  void MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) override;
  void MouseForgetPresses() override { mouse_.ForgetPresses(); }
  void MouseSetXRange(int min, int max) override { mouse_.SetXRange(min, max); }
  void MouseSetYRange(int min, int max) override { mouse_.SetYRange(min, max); }

 private:
  struct Step {
    std::vector<int> Keys;  // empty for a mouse step
    bool IsMouse = false;
    int Column = 1, Row = 1, Buttons = 0;
    long AtMs = 0;
    bool WhenWaited = false;
  };

  struct TimedMouse {
    long AtMs;
    int Column, Row, Buttons;
  };

  ScriptedConsole& Add(Step step);
  void SetMouse(int column, int row, int buttons);
  // Applies every timed mouse change whose time has come; true when one did.
  bool MoveMouseOnTime();
  // Delivers every step that may arrive now; true when one did.
  bool Pump(bool waiting = false);
  bool PreviousTakenUp() const;
  void CountPoll();
  void NoteProgress();
  [[noreturn]] void Stop(const std::string& why) const;
  [[noreturn]] void Stall(const std::string& why) const;
  std::string Explained(const std::string& why) const;

  std::deque<Step> steps_;
  std::deque<TimedMouse> timed_mouse_;  // in order of time
  std::deque<int> keys_;
  bool mouse_step_unread_ = false;
  long next_at_ms_ = 0;
  bool when_waited_ = false;
  long now_ms_ = 0;
  bool mouse_present_ = false;
  MouseDriver mouse_;
  int held_buttons_ = 0;
  std::vector<ToneEvent> tones_;
  std::optional<int> exit_code_;
  std::mt19937 rng_;
  std::uint32_t seed_;
  std::uint32_t games_seeded_ = 0;
  std::vector<std::uint32_t> game_seeds_;
  std::uint32_t game_seed_ = 0;
  std::function<int(int)> random_override_;
  std::function<void(ScriptedConsole&)> on_wait_;
  std::function<void(ScriptedConsole&)> before_step_;
  std::function<void(ScriptedConsole&, int)> on_delay_;
  std::function<void(ScriptedConsole&, int)> on_hold_;
  long polls_without_progress_ = 0;
  long last_progress_ms_ = 0;  // virtual time the script last moved the game on
};

}  // namespace pegwarren

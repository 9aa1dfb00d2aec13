#include "support/scripted_console.h"

#include <algorithm>
#include <string>

#include "console/draw_below.h"

namespace pegwarren {

namespace {
// A poll loop that runs this long without input arriving or time passing
// is a spin: the game would hold a core at 100% on a real terminal.
constexpr long kSpinLimit = 2'000'000;
// Pauses that add up to this much virtual time without the script moving
// the game on mean it never will: no stretch of the game runs this long on
// its own, the computer's turns included.
constexpr long kStallLimitMs = 10L * 60 * 1000;
}  // namespace

ScriptedConsole::ScriptedConsole(std::uint32_t seed) : rng_(seed), seed_(seed) {}

ScriptedConsole& ScriptedConsole::Add(Step step) {
  step.WhenWaited = when_waited_;
  step.AtMs = next_at_ms_;
  next_at_ms_ = 0;
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedConsole& ScriptedConsole::Type(std::string_view text) {
  for (char c : text) Key(static_cast<unsigned char>(c));
  return *this;
}

ScriptedConsole& ScriptedConsole::TypeAhead(std::string_view text) {
  Step step;
  for (char c : text) step.Keys.push_back(static_cast<unsigned char>(c));
  return Add(std::move(step));
}

ScriptedConsole& ScriptedConsole::Key(int code) {
  Step step;
  step.Keys.push_back(code);
  return Add(std::move(step));
}

ScriptedConsole& ScriptedConsole::Function(int scanCode) {
  Step step;
  step.Keys = {0, scanCode};
  return Add(std::move(step));
}

ScriptedConsole& ScriptedConsole::Mouse(int column, int row, int buttons) {
  Step step;
  step.IsMouse = true;
  step.Column = column;
  step.Row = row;
  step.Buttons = buttons;
  return Add(std::move(step));
}

ScriptedConsole& ScriptedConsole::Click(int column, int row, int button) {
  Mouse(column, row, button);
  return Mouse(column, row, 0);
}

ScriptedConsole& ScriptedConsole::MouseAt(long atMs, int column, int row, int buttons) {
  const auto later =
      std::upper_bound(timed_mouse_.begin(), timed_mouse_.end(), atMs,
                       [](long at, const TimedMouse& change) { return at < change.AtMs; });
  timed_mouse_.insert(later, {atMs, column, row, buttons});
  return *this;
}

ScriptedConsole& ScriptedConsole::DoubleClick(long atMs, int column, int row, int button,
                                              long gapMs) {
  for (const long press : {atMs, atMs + gapMs}) {
    MouseAt(press, column, row, button);
    MouseAt(press + 10, column, row, 0);
  }
  return *this;
}

ScriptedConsole& ScriptedConsole::At(long ms) {
  next_at_ms_ = ms;
  return *this;
}

ScriptedConsole& ScriptedConsole::OnlyWhenWaited(bool on) {
  when_waited_ = on;
  return *this;
}

ScriptedConsole& ScriptedConsole::WithMouse(bool present) {
  mouse_present_ = present;
  return *this;
}

bool ScriptedConsole::PreviousTakenUp() const {
  return keys_.empty() && !mouse_step_unread_;
}

void ScriptedConsole::SetMouse(int column, int row, int buttons) {
  const int col = column - 1, r = row - 1;
  bool changed = false;
  for (auto button : {MouseDriver::kLeft, MouseDriver::kRight, MouseDriver::kMiddle}) {
    const bool was = (held_buttons_ & button) != 0, now = (buttons & button) != 0;
    if (!was && now) mouse_.Press(button, col, r), changed = true;
    if (was && !now) mouse_.Release(button, col, r), changed = true;
  }
  if (!changed) mouse_.Move(col, r);
  held_buttons_ = buttons;
}

bool ScriptedConsole::MoveMouseOnTime() {
  bool moved = false;
  while (!timed_mouse_.empty() && timed_mouse_.front().AtMs <= now_ms_) {
    const TimedMouse change = timed_mouse_.front();
    timed_mouse_.pop_front();
    SetMouse(change.Column, change.Row, change.Buttons);
    moved = true;
  }
  if (moved) NoteProgress();
  return moved;
}

bool ScriptedConsole::Pump(bool waiting) {
  bool delivered = MoveMouseOnTime();
  while (!steps_.empty() && PreviousTakenUp() && steps_.front().AtMs <= now_ms_ &&
         (waiting || !steps_.front().WhenWaited)) {
    if (before_step_) before_step_(*this);
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.IsMouse) {
      SetMouse(step.Column, step.Row, step.Buttons);
      mouse_step_unread_ = true;
    } else {
      keys_.insert(keys_.end(), step.Keys.begin(), step.Keys.end());
    }
    delivered = true;
  }
  if (delivered) NoteProgress();
  return delivered;
}

void ScriptedConsole::NoteProgress() {
  polls_without_progress_ = 0;
  last_progress_ms_ = now_ms_;
}

std::string ScriptedConsole::Explained(const std::string& why) const {
  return why + " at " + std::to_string(now_ms_) + " ms; the screen:\n" + TextDump();
}

void ScriptedConsole::Stop(const std::string& why) const {
  throw ScriptEnded(Explained(why));
}

void ScriptedConsole::Stall(const std::string& why) const {
  throw ScriptStalled(Explained(why));
}

void ScriptedConsole::CountPoll() {
  if (++polls_without_progress_ > kSpinLimit) Stall("the game polled without waiting (a spin)");
}

bool ScriptedConsole::KeyPressed() {
  Pump();
  CountPoll();
  return !keys_.empty();
}

int ScriptedConsole::ReadKey() {
  while (keys_.empty()) {
    // A program reading the keyboard alone does not look at the mouse: what
    // the mouse does meanwhile stays in the driver and the script goes on.
    mouse_step_unread_ = false;
    if (!Pump()) WaitForInput(1000);
  }
  const int code = keys_.front();
  keys_.pop_front();
  NoteProgress();
  return code;
}

void ScriptedConsole::WaitForInput(int maxMs) {
  if (on_wait_) on_wait_(*this);
  if (Pump(/*waiting=*/true)) return;
  if (!keys_.empty()) return CountPoll();
  if (mouse_step_unread_) {
    if (!mouse_present_) Stop("a mouse step waits but the game has no mouse");
    return CountPoll();
  }
  if (steps_.empty() && timed_mouse_.empty()) Stop("the script ran out");
  // The game waits for the person's next step: no spin, and no stall.
  long due = steps_.empty() ? timed_mouse_.front().AtMs : steps_.front().AtMs;
  if (!timed_mouse_.empty()) due = std::min(due, timed_mouse_.front().AtMs);
  now_ms_ = std::min(due, now_ms_ + std::max(maxMs, 1));
  NoteProgress();
  Pump(/*waiting=*/true);
}

void ScriptedConsole::Delay(int ms) {
  if (quiet_) return;  // no time passes, and no hook sees a pause
  if (on_delay_) on_delay_(*this, ms);
  if (ms <= 0) return;  // no time passes, so it is no pause between polls
  now_ms_ += ms;
  polls_without_progress_ = 0;
  MoveMouseOnTime();  // the person's hand does not stop for the pause
  if (now_ms_ - last_progress_ms_ > kStallLimitMs)
    Stall("the game went on for " + std::to_string(kStallLimitMs / 60'000) +
          " minutes without taking anything from the script");
}

int ScriptedConsole::PauseForInput(int maxMs) {
  if (quiet_) return maxMs;
  if (maxMs <= 0) return 0;
  if (on_hold_) on_hold_(*this, maxMs);
  if (Pump() || !keys_.empty() || (mouse_present_ && mouse_step_unread_)) {
    CountPoll();
    return 0;
  }
  // Up to the next step that may come in a pause, or the whole pause; the
  // pause itself is an ordinary Delay (its hook sees it).
  long until = now_ms_ + maxMs;
  if (!steps_.empty() && PreviousTakenUp() && !steps_.front().WhenWaited)
    until = std::min(until, std::max(now_ms_ + 1, steps_.front().AtMs));
  if (!timed_mouse_.empty())
    until = std::min(until, std::max(now_ms_ + 1, timed_mouse_.front().AtMs));
  const int passed = static_cast<int>(until - now_ms_);
  Delay(passed);
  Pump();
  return passed;
}

void ScriptedConsole::ToneOn(int hz) {
  if (!quiet_) tones_.push_back({now_ms_, hz});
}
void ScriptedConsole::ToneOff() {
  if (!quiet_) tones_.push_back({now_ms_, 0});
}

int ScriptedConsole::Random(int n) {
  if (n <= 0) return 0;
  if (random_override_) return random_override_(n);
  return DrawBelow(rng_, n);
}

void ScriptedConsole::SeedFromClock() {
  // Each new game gets its own seed, derived from the console's seed, so a
  // scripted match is the same on every run.
  std::seed_seq sequence{seed_, ++games_seeded_};
  std::uint32_t next = 0;
  sequence.generate(&next, &next + 1);
  SeedGame(next);
}

void ScriptedConsole::SeedGame(std::uint32_t seed) {
  game_seeds_.push_back(seed);
  game_seed_ = seed;
  rng_.seed(seed);
}

void ScriptedConsole::MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
  Pump();
  CountPoll();
  mouse_.Read(x, y, buttons);
  if (mouse_step_unread_) NoteProgress();
  mouse_step_unread_ = false;
}

std::string ScriptedConsole::Text(int x, int y, int len) const {
  std::string out;
  for (int i = 0; i < len && x + i <= kScreenWidth; ++i)
    AppendUtf8(out, Cp437ToUnicode(screen_.At(x + i, y).Code));
  return out;
}

std::string ScriptedConsole::Row(int y) const {
  return Text(1, y, kScreenWidth);
}

std::string ScriptedConsole::TextDump() const {
  std::string out;
  for (int y = 1; y <= kScreenHeight; ++y) out += Row(y) + "\n";
  return out;
}

std::string ScriptedConsole::ColourDump() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const auto a = screen_.At(x, y).Attribute;
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += "\n";
  }
  return out;
}

}  // namespace pegwarren

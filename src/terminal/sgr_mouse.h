// Mouse reports in xterm's SGR form, decoded from the characters curses
// reads.
//
// A terminal that reports the mouse this way sends ESC [ < b ; x ; y and
// then M (a press or a motion) or m (a release): b holds the button and
// flags, x and y the 1-based cell. We do not let curses decode these (its
// decoder writes past the end of its own array when a report carries more
// numbers than it expects, and such bytes can be typed or pasted), so with
// curses' mouse off the reports reach us as plain characters, and this
// decoder picks them out of the stream and gives every other character back
// in order.
//
// What counts:
// - ESC [ < starts a report. Exactly three numbers of 1 to kSgrMostDigits
//   digits, separated by semicolons, then M or m, make a report.
// - Anything else that the terminal's own syntax for such sequences would
//   end (a byte from @ to ~) makes a malformed report: it is dropped whole,
//   up to and including that final byte, so that nothing of it reaches the
//   game as keys. Bytes that run on past kSgrMostMalformed without an end
//   stop being dropped.
// - A character that cannot continue a report (a control character such as
//   ESC, or one beyond ASCII) cuts a report short: what was held is given
//   back as keys, and that character is read afresh.
// - ESC, ESC [ and ESC [ < followed by anything else are keys as they came.
// At the end of a drain a lone ESC is given back at once (curses has already
// waited its escape delay for what might follow); the start of a report is
// held for up to kSgrHoldLimit in case the rest comes in the next drain, and
// then given back as keys.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pegwarren {

inline constexpr int kSgrMostDigits = 4;
inline constexpr int kSgrMostMalformed = 64;
inline constexpr std::chrono::milliseconds kSgrHoldLimit{100};

struct SgrMouseEvent {
  enum Kind : std::uint8_t { kPress, kRelease, kMotion };
  Kind kind = kMotion;
  int button = 0;  // 0 left, 1 middle, 2 right; for motion, what b said
  int column = 0;  // 0-based terminal cell
  int row = 0;
  bool operator==(const SgrMouseEvent&) const = default;
};

// One thing that came out of the decoder: an ordinary character or a report.
struct SgrDecoded {
  std::optional<char32_t> character;
  std::optional<SgrMouseEvent> event;
  bool operator==(const SgrDecoded&) const = default;
};

class SgrMouseDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  // Feeds one character as curses returned it.
  void Feed(char32_t c, std::vector<SgrDecoded>& out);
  // Something that is not a character came (a function key, say): a report
  // begun before it cannot go on, so what is held is given back now.
  void Interrupt(std::vector<SgrDecoded>& out);
  // The drain ended (curses had nothing more at `now`).
  void EndOfDrain(Clock::time_point now, std::vector<SgrDecoded>& out);
  // How long the next read may wait before a held report must be given
  // back; nullopt while nothing is held.
  std::optional<Clock::duration> HoldLeft(Clock::time_point now) const;

 private:
  enum State : std::uint8_t { kIdle, kEscape, kBracket, kReport, kMalformed };

  void GiveBack(std::vector<SgrDecoded>& out);
  void Reset();
  void FeedReport(char32_t c, std::vector<SgrDecoded>& out);
  void Finish(bool released, std::vector<SgrDecoded>& out);

  State state_ = kIdle;
  std::u32string held_;  // the characters of a report begun, to give back
  int numbers_ = 0;      // numbers begun so far
  int digits_ = 0;       // digits of the number being read
  int values_[3] = {0, 0, 0};
  int malformed_length_ = 0;
  std::optional<Clock::time_point> held_since_;
};

}  // namespace pegwarren

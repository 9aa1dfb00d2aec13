// Mouse reports in xterm's forms, decoded from the bytes curses reads.
//
// Terminals that report the mouse with escape sequences use one of two
// forms, which the terminal description names:
// - SGR: ESC [ < b ; x ; y and then M (a press or a motion) or m (a
//   release), b the button and flags, x and y the 1-based cell, in digits.
// - X10: ESC [ M and then three bytes, each 32 more than b, x and y. A
//   release does not say which button; cells past column or row 95 make
//   bytes of 0x80 and more, which are not characters of any locale.
// We do not let curses decode either: its SGR decoder writes past the end
// of its own array when a report carries more numbers than it expects, and
// its X10 decoder blocks until three more bytes come, which freezes the
// game when ESC [ M was typed (Alt-[ then M) or pasted. Such bytes can come
// from the keyboard, so with curses' mouse off the reports reach us as
// plain bytes, and this decoder picks them out of the stream and gives
// every other byte back in order.
//
// With reports decoded by curses (kNone), only the escape sequences that
// are not keys are looked for here.
//
// What counts:
// - ESC [ < (SGR) or ESC [ M (X10) starts a report.
// - SGR: exactly three numbers of 1 to kSgrMostDigits digits, separated by
//   semicolons, then M or m, make a report. Anything else that the
//   terminal's own syntax for such sequences would end (a byte from @ to ~)
//   makes a malformed report: it is dropped whole, up to and including that
//   final byte, so that nothing of it reaches the game as keys, however
//   long it runs.
// - X10: any three bytes from 32 up make a report.
// - A byte that cannot continue a report (a control character such as ESC,
//   and for SGR one beyond ASCII) cuts a report short: what was held is
//   given back as keys, and that byte is read afresh.
// - ESC [ followed by parameter and intermediate bytes (0x20 to 0x3F) and
//   a final byte is any other sequence: up to kLongestSequenceKept bytes
//   after ESC [ it is given back as keys as it came (Alt-[ and what was
//   typed after it); a longer one is no typing but a terminal's answer or a
//   paste, and its digits would fill the type-ahead: it is dropped whole,
//   up to and including its final byte.
// - A sequence being dropped ends, too, at a byte that cannot continue it,
//   which is read afresh, or when no byte comes for kReportHoldLimit.
// - ESC, ESC [ and ESC [ followed by anything else are keys as they came.
// At the end of a drain a lone ESC is given back at once (curses has already
// waited its escape delay for what might follow); the start of a report is
// held for up to kReportHoldLimit in case the rest comes in the next drain,
// and then given back as keys. Nothing ever waits for the rest of a report.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pegwarren {

inline constexpr int kSgrMostDigits = 4;
inline constexpr std::size_t kLongestSequenceKept = 16;
inline constexpr std::chrono::milliseconds kReportHoldLimit{100};

// kNone: the reports come another way (curses decodes them).
enum class XtermMouseProtocol : std::uint8_t { kSgr, kX10, kNone };

struct MouseReport {
  enum Kind : std::uint8_t { kPress, kRelease, kMotion };
  // An X10 release names no button: whichever were down are let go.
  static constexpr int kAnyButton = 3;
  Kind Kind = kMotion;
  int Button = 0;  // 0 left, 1 middle, 2 right; for motion, what b said
  int Column = 0;  // 0-based terminal cell
  int Row = 0;
  bool operator==(const MouseReport&) const = default;
};

// One thing that came out of the decoder: a byte that is not part of a
// report, or a report.
struct DecodedInput {
  std::optional<unsigned char> Byte;
  std::optional<MouseReport> Report;
  bool operator==(const DecodedInput&) const = default;
};

class XtermMouseDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit XtermMouseDecoder(XtermMouseProtocol protocol) : protocol_(protocol) {}

  // Feeds one byte as curses read it.
  void Feed(unsigned char byte, std::vector<DecodedInput>& out);
  // Something that is not a byte came (a function key, say): a report begun
  // before it cannot go on, so what is held is given back now.
  void Interrupt(std::vector<DecodedInput>& out);
  // The drain ended (curses had nothing more at `now`).
  void EndOfDrain(Clock::time_point now, std::vector<DecodedInput>& out);
  // How long the next read may wait before a held report must be given
  // back; nullopt while nothing is held.
  std::optional<Clock::duration> HoldLeft(Clock::time_point now) const;

 private:
  enum State : std::uint8_t {
    kIdle,
    kEscape,
    kBracket,
    kSgrReport,
    kX10Report,
    kSequence,  // another sequence, held while it may still be keys
    kDropping,  // a malformed report or an overlong sequence, to its end
  };

  void GiveBack(std::vector<DecodedInput>& out);
  void Reset();
  void StartDropping();
  void FeedSgr(unsigned char byte, std::vector<DecodedInput>& out);
  void FinishSgr(bool released, std::vector<DecodedInput>& out);
  void FeedX10(unsigned char byte, std::vector<DecodedInput>& out);

  XtermMouseProtocol protocol_;
  State state_ = kIdle;
  std::string held_;  // the bytes of a report begun, to give back
  int numbers_ = 0;   // SGR: numbers begun so far; X10: bytes after ESC [ M
  int digits_ = 0;    // SGR: digits of the number being read
  int values_[3] = {0, 0, 0};
  std::optional<Clock::time_point> held_since_;
};

}  // namespace pegwarren

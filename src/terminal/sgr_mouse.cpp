/*
 * Picks mouse reports of the form Esc [ < b ; x ; y M (or m) out of a stream of characters. Feed
 * moves through the states one character at a time, holding back what may yet be a report. A
 * finished report comes out as an event, a beginning that turns out to be something else comes out
 * as its own characters, and a malformed report is swallowed. EndOfDrain and HoldLeft bound how
 * long an unfinished beginning may be held.
 */
#include "terminal/sgr_mouse.h"

namespace pegwarren {

namespace {

constexpr char32_t kEsc = 0x1B;

// The terminal's syntax for such sequences: parameter and intermediate
// bytes go on, a final byte ends them.
bool GoesOn(char32_t c) {
  return c >= 0x20 && c <= 0x3F;
}
bool Ends(char32_t c) {
  return c >= 0x40 && c <= 0x7E;
}

// Bits of b besides the button.
constexpr int kModifierBits = 4 | 8 | 16;
constexpr int kMotionBit = 32;
constexpr int kWheelBits = 64 | 128;  // the wheel and the extra buttons

}  // namespace

void SgrMouseDecoder::Reset() {
  state_ = kIdle;
  held_.clear();
  numbers_ = 0;
  digits_ = 0;
  malformed_length_ = 0;
  held_since_.reset();
}

// Characters leave in the order they came, and the decoder is idle afterwards, so Feed can go on
// to read the current one afresh.
void SgrMouseDecoder::GiveBack(std::vector<SgrDecoded>& out) {
  for (const char32_t c : held_) out.push_back({c, std::nullopt});
  Reset();
}

void SgrMouseDecoder::Feed(char32_t c, std::vector<SgrDecoded>& out) {
  switch (state_) {
    case kIdle:
      break;
    case kEscape:
      if (c == '[') {
        held_ += c;
        state_ = kBracket;
        return;
      }
      GiveBack(out);
      break;
    case kBracket:
      if (c == '<') {
        held_ += c;
        state_ = kReport;
        return;
      }
      GiveBack(out);
      break;
    case kReport:
      if (GoesOn(c) || Ends(c)) {
        FeedReport(c, out);
        return;
      }
      GiveBack(out);
      break;
    case kMalformed:
      // The count includes what was held before the fault. The character that reaches the limit is
      // no longer swallowed but read afresh below.
      if (GoesOn(c) && ++malformed_length_ < kSgrMostMalformed) return;
      const bool ended = Ends(c);
      Reset();
      if (ended) return;
      break;
  }
  // Read afresh, with nothing held.
  if (c == kEsc) {
    held_ = c;
    state_ = kEscape;
    return;
  }
  out.push_back({c, std::nullopt});
}

// Here digits_ counts the digits of the current number and numbers_ the numbers begun; a semicolon
// zeroes only the first.
void SgrMouseDecoder::FeedReport(char32_t c, std::vector<SgrDecoded>& out) {
  const auto malformed = [&] {
    // The length is taken before Reset clears held_. If c is itself a final byte the sequence is
    // already over, and the decoder stays idle.
    const int length = static_cast<int>(held_.size());
    const bool ended = Ends(c);
    Reset();
    if (!ended) {
      state_ = kMalformed;
      malformed_length_ = length + 1;
    }
  };
  if (c >= '0' && c <= '9') {
    if (digits_ == 0) {
      if (numbers_ == 3) return malformed();
      values_[numbers_++] = 0;
    }
    if (digits_ == kSgrMostDigits) return malformed();
    ++digits_;
    values_[numbers_ - 1] = values_[numbers_ - 1] * 10 + static_cast<int>(c - '0');
    held_ += c;
  } else if (c == ';') {
    if (digits_ == 0 || numbers_ == 3) return malformed();  // an empty number, or a fourth
    digits_ = 0;
    held_ += c;
  } else if ((c == 'M' || c == 'm') && numbers_ == 3 && digits_ > 0) {
    Finish(c == 'm', out);
  } else {
    malformed();
  }
}

void SgrMouseDecoder::Finish(bool released, std::vector<SgrDecoded>& out) {
  // With Shift and Ctrl bits, b = 20 becomes 0, the same button as without them.
  const int b = values_[0] & ~kModifierBits;
  const int x = values_[1];
  const int y = values_[2];
  Reset();
  if ((b & kWheelBits) != 0 || x < 1 || y < 1) return;  // taken, but nothing to do
  SgrMouseEvent event;
  // For example, 0;10;5 ending in M is a press of button 0 at column 9, row 4, while b = 35 is
  // motion with button 3, meaning none held.
  event.button = b & 3;
  event.column = x - 1;
  event.row = y - 1;
  if (released) {
    if (event.button == 3) return;  // a release names its button in this form
    event.kind = SgrMouseEvent::kRelease;
  } else if ((b & kMotionBit) != 0) {
    event.kind = SgrMouseEvent::kMotion;
  } else {
    if (event.button == 3) return;
    event.kind = SgrMouseEvent::kPress;
  }
  out.push_back({std::nullopt, event});
}

void SgrMouseDecoder::Interrupt(std::vector<SgrDecoded>& out) {
  if (state_ == kMalformed) {
    Reset();
  } else {
    GiveBack(out);
  }
}

void SgrMouseDecoder::EndOfDrain(Clock::time_point now, std::vector<SgrDecoded>& out) {
  if (state_ == kIdle) return;
  if (state_ == kEscape) {
    GiveBack(out);  // a lone Esc: curses waited for more already
    return;
  }
  // The time runs from the first drain that ends inside a sequence; later drains do not restart
  // it.
  if (!held_since_) {
    held_since_ = now;
    return;
  }
  if (now - *held_since_ >= kSgrHoldLimit) Interrupt(out);
}

std::optional<SgrMouseDecoder::Clock::duration> SgrMouseDecoder::HoldLeft(
    Clock::time_point now) const {
  if (!held_since_) return std::nullopt;
  const auto left = *held_since_ + kSgrHoldLimit - now;
  // An overdue hold gives zero, never a negative wait.
  return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

}  // namespace pegwarren

#include "terminal/xterm_mouse.h"

namespace pegwarren {

namespace {

constexpr unsigned char kEsc = 0x1B;

// The terminal's syntax for such sequences: parameter and intermediate
// bytes go on, a final byte ends them.
bool GoesOn(unsigned char c) {
  return c >= 0x20 && c <= 0x3F;
}
bool Ends(unsigned char c) {
  return c >= 0x40 && c <= 0x7E;
}

// An X10 report's bytes carry their values plus this.
constexpr int kX10Offset = 32;

// Bits of b besides the button.
constexpr int kModifierBits = 4 | 8 | 16;
constexpr int kMotionBit = 32;
constexpr int kWheelBits = 64 | 128;  // the wheel and the extra buttons

// The report b, x, y stand for, if any: wheel turns and cells numbered 0
// are taken, but mean nothing here. `released` is SGR's own release mark.
std::optional<MouseReport> Report(int b, int x, int y, bool released, bool namesRelease) {
  b &= ~kModifierBits;
  if ((b & kWheelBits) != 0 || x < 1 || y < 1) return std::nullopt;
  MouseReport report;
  report.Button = b & 3;
  report.Column = x - 1;
  report.Row = y - 1;
  if (released) {
    if (report.Button == MouseReport::kAnyButton) return std::nullopt;
    report.Kind = MouseReport::kRelease;
  } else if ((b & kMotionBit) != 0) {
    report.Kind = MouseReport::kMotion;
  } else if (report.Button == MouseReport::kAnyButton) {
    // "No button" pressed: the X10 form's release; SGR has its own.
    if (namesRelease) return std::nullopt;
    report.Kind = MouseReport::kRelease;
  } else {
    report.Kind = MouseReport::kPress;
  }
  return report;
}

}  // namespace

void XtermMouseDecoder::Reset() {
  state_ = kIdle;
  held_.clear();
  numbers_ = 0;
  digits_ = 0;
  held_since_.reset();
}

void XtermMouseDecoder::StartDropping() {
  // Held since the sequence began: the wait for its end is bounded too.
  const auto since = held_since_;
  Reset();
  state_ = kDropping;
  held_since_ = since;
}

void XtermMouseDecoder::GiveBack(std::vector<DecodedInput>& out) {
  for (const unsigned char c : held_) out.push_back({c, std::nullopt});
  Reset();
}

void XtermMouseDecoder::Feed(unsigned char c, std::vector<DecodedInput>& out) {
  switch (state_) {
    case kIdle:
      break;
    case kEscape:
      if (c == '[') {
        held_ += static_cast<char>(c);
        state_ = kBracket;
        return;
      }
      GiveBack(out);
      break;
    case kBracket:
      if (protocol_ == XtermMouseProtocol::kSgr && c == '<') {
        held_ += static_cast<char>(c);
        state_ = kSgrReport;
        return;
      }
      if (protocol_ == XtermMouseProtocol::kX10 && c == 'M') {
        held_ += static_cast<char>(c);
        state_ = kX10Report;
        return;
      }
      if (GoesOn(c)) {
        held_ += static_cast<char>(c);
        state_ = kSequence;
        return;
      }
      GiveBack(out);
      break;
    case kSequence:
      if (GoesOn(c)) {
        // ESC [ and the bytes after it.
        if (held_.size() - 2 == kLongestSequenceKept) {
          StartDropping();
        } else {
          held_ += static_cast<char>(c);
        }
        return;
      }
      if (Ends(c)) {
        held_ += static_cast<char>(c);
        GiveBack(out);
        return;
      }
      GiveBack(out);
      break;
    case kSgrReport:
      if (GoesOn(c) || Ends(c)) {
        FeedSgr(c, out);
        return;
      }
      GiveBack(out);
      break;
    case kDropping: {
      if (GoesOn(c)) return;
      const bool ended = Ends(c);
      Reset();
      if (ended) return;
      break;
    }
    case kX10Report:
      if (c >= kX10Offset) {
        FeedX10(c, out);
        return;
      }
      GiveBack(out);
      break;
  }
  // Read afresh, with nothing held.
  if (c == kEsc) {
    held_ = static_cast<char>(c);
    state_ = kEscape;
    return;
  }
  out.push_back({c, std::nullopt});
}

void XtermMouseDecoder::FeedSgr(unsigned char c, std::vector<DecodedInput>& out) {
  const auto malformed = [&] {
    if (Ends(c)) {
      Reset();
    } else {
      StartDropping();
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
    held_ += static_cast<char>(c);
  } else if (c == ';') {
    if (digits_ == 0 || numbers_ == 3) return malformed();  // an empty number, or a fourth
    digits_ = 0;
    held_ += static_cast<char>(c);
  } else if ((c == 'M' || c == 'm') && numbers_ == 3 && digits_ > 0) {
    FinishSgr(c == 'm', out);
  } else {
    malformed();
  }
}

void XtermMouseDecoder::FinishSgr(bool released, std::vector<DecodedInput>& out) {
  const auto report = Report(values_[0], values_[1], values_[2], released, true);
  Reset();
  if (report) out.push_back({std::nullopt, report});
}

void XtermMouseDecoder::FeedX10(unsigned char c, std::vector<DecodedInput>& out) {
  values_[numbers_++] = c - kX10Offset;
  held_ += static_cast<char>(c);
  if (numbers_ < 3) return;
  const auto report = Report(values_[0], values_[1], values_[2], false, false);
  Reset();
  if (report) out.push_back({std::nullopt, report});
}

void XtermMouseDecoder::Interrupt(std::vector<DecodedInput>& out) {
  if (state_ == kDropping) {
    Reset();
  } else {
    GiveBack(out);
  }
}

void XtermMouseDecoder::EndOfDrain(Clock::time_point now, std::vector<DecodedInput>& out) {
  if (state_ == kIdle) return;
  if (state_ == kEscape) {
    GiveBack(out);  // a lone Esc: curses waited for more already
    return;
  }
  if (!held_since_) {
    held_since_ = now;
    return;
  }
  if (now - *held_since_ >= kReportHoldLimit) Interrupt(out);
}

std::optional<XtermMouseDecoder::Clock::duration> XtermMouseDecoder::HoldLeft(
    Clock::time_point now) const {
  if (!held_since_) return std::nullopt;
  const auto left = *held_since_ + kReportHoldLimit - now;
  return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

}  // namespace pegwarren

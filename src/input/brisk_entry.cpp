/*
 * Builds a card name one key at a time, keeping the echoed text apart from the name handed out.
 * Take sorts each key into erase, accept or refuse and redraws the echo. Name then hands over a
 * finished name, and is to be asked after each key taken, before the next one can lengthen it.
 */
#include "input/brisk_entry.h"

#include <cctype>
#include <string_view>

#include "input/events.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {

constexpr int kBackspace = 8, kDelete = 127, kEscape = 27;
constexpr std::string_view kValues = "A23456789TJQK";
constexpr std::string_view kSuits = "HDCS";
constexpr std::string_view kRefusal = "not a card key: press a value, then a suit";
constexpr std::size_t kLongestEcho = 3;  // "10D"

bool Erases(int code) {
  return code == kBackspace || code == kDelete || code == kEscape;
}

char Upper(int code) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
}

}  // namespace

// The cursor must already stand at the entry's place: this position is kept for every later
// redraw.
BriskEntry::BriskEntry(Game& g, bool goAllowed)
    : g_(g),
      go_allowed_(goAllowed),
      echo_x_(g.Io.Screen().CursorX()),
      echo_y_(g.Io.Screen().CursorY()) {}

bool BriskEntry::Take(char event) {
  const bool ordinary =
      event == kOtherKeyEvent || AcceptedKeys.find(event) != std::string_view::npos;
  if (!ordinary) return false;
  // The event only tells that the key is ordinary; which key it was comes from LastKeyCode.
  const int code = g_.LastKeyCode;
  const char key = Upper(code);
  if (Erases(code)) {
    EndRefusal();
    Clear();
    return true;
  }
  bool taken = false;
  if (name_.empty()) {
    if (key == '1') {
      typed_ = "1";  // the start of "10"
      taken = true;
    } else if (typed_.empty() &&
               (kValues.find(key) != std::string_view::npos || (go_allowed_ && key == 'G'))) {
      name_ = std::string(1, key);
      typed_ = name_;
      taken = true;
    }
    // Keys 1, 0, D leave "10D" in typed_ but "TD" in name_.
    if (typed_ == "1" && key == '0') {
      name_ = "T";
      typed_ = "10";
      taken = true;
    }
  } else if (name_ == "G" ? key == 'O' : kSuits.find(key) != std::string_view::npos) {
    name_ += key;
    typed_ += key;
    taken = true;
  }
  if (taken) {
    EndRefusal();
  } else {
    Refuse();
  }
  // Refuse leaves the help area selected, so this also brings the cursor back to the entry.
  Redraw();
  return true;
}

std::optional<std::string> BriskEntry::Name() {
  // The echo is left on the screen, since only the strings are emptied.
  if (name_.size() < 2) return std::nullopt;
  std::string name = name_;
  name_.clear();
  typed_.clear();
  return name;
}

void BriskEntry::Clear() {
  name_.clear();
  typed_.clear();
  Redraw();
}

void BriskEntry::Redraw() {
  Console& c = g_.Io;
  // The prompts echo in the message area, in its colours.
  SelectMessageArea(g_);
  c.Foreground(g_.Colours.MessageFore);
  c.GoTo(echo_x_, echo_y_);
  // Padding to three columns wipes a longer earlier echo; typed_ must never exceed kLongestEcho,
  // or the unsigned subtraction wraps.
  c.Write(typed_ + std::string(kLongestEcho - typed_.size(), ' '));
  c.GoTo(echo_x_ + static_cast<int>(typed_.size()), echo_y_);
}

// The refusal stands in the help area, whose lines come back with the next
// key taken.
void BriskEntry::Refuse() {
  // A "1" waiting for its "0" was no ten after all.
  if (typed_ == "1") typed_.clear();
  // Saved at the first refusal only, or a second one would save the refusal text itself.
  if (!under_refusal_) under_refusal_ = TakePicture(g_, HelpArea);
  SelectHelpArea(g_);
  g_.Io.ClearRegion();
  g_.Io.Foreground(g_.Colours.HelpFore);
  g_.Io.Write(kRefusal);
}

void BriskEntry::EndRefusal() {
  if (!under_refusal_) return;
  PutBack(g_, *under_refusal_);
  under_refusal_.reset();
}

}  // namespace pegwarren

/*
 * Turns cell-based mouse events into pixel positions and button words that the game polls with
 * Read. The position is stored as reported and clamped to the ranges only when read or drawn, so a
 * new range takes effect without a new event. Between Show and Hide, moves and range changes also
 * update the pointer cell of the shown screen.
 */
#include "console/mouse_driver.h"

#include <algorithm>

#include "console/text_screen.h"

namespace pegwarren {

void MouseDriver::Move(int column, int row) {
  // Column 10 becomes pixel 80, the cell's left edge; PlacePointer turns it back into 1-based
  // column 11.
  x_ = column * 8;
  y_ = row * 8;
  if (visible_ && shown_on_ != nullptr) PlacePointer(*shown_on_);
}

void MouseDriver::Press(Button button, int column, int row) {
  Move(column, row);
  held_ |= button;
  pressed_since_read_ |= button;
}

void MouseDriver::Release(Button button, int column, int row) {
  Move(column, row);
  held_ &= static_cast<std::uint16_t>(~button);
}

void MouseDriver::ReleaseAll() {
  held_ = 0;
}

int MouseDriver::ClampedX() const {
  return std::clamp(x_, x_min_, std::max(x_min_, x_max_));
}
int MouseDriver::ClampedY() const {
  return std::clamp(y_, y_min_, std::max(y_min_, y_max_));
}

void MouseDriver::Read(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
  x = static_cast<std::int16_t>(ClampedX());
  y = static_cast<std::int16_t>(ClampedY());
  buttons = static_cast<std::int16_t>(held_ | pressed_since_read_);
  pressed_since_read_ = 0;
}

void MouseDriver::ForgetPresses() {
  pressed_since_read_ = 0;
}

void MouseDriver::SetXRange(int min, int max) {
  x_min_ = std::min(min, max);
  x_max_ = std::max(min, max);
  if (visible_ && shown_on_ != nullptr) PlacePointer(*shown_on_);
}

void MouseDriver::SetYRange(int min, int max) {
  y_min_ = std::min(min, max);
  y_max_ = std::max(min, max);
  if (visible_ && shown_on_ != nullptr) PlacePointer(*shown_on_);
}

void MouseDriver::PlacePointer(TextScreen& screen) const {
  screen.SetPointer(ClampedX() / 8 + 1, ClampedY() / 8 + 1);
}

void MouseDriver::Show(TextScreen& screen) {
  visible_ = true;
  // Only the address is kept, so the screen must stay alive until Hide.
  shown_on_ = &screen;
  PlacePointer(screen);
}

void MouseDriver::Hide(TextScreen& screen) {
  visible_ = false;
  shown_on_ = nullptr;
  screen.SetPointer(0, 0);
}

}  // namespace pegwarren

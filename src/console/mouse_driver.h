// A text-mode mouse driver over whatever mouse reports a back end receives.
//
// The game talks to the mouse the way a PC program talks to its driver:
// positions in a pixel grid of 8 x 8 pixels per character cell, a button
// word (1 left, 2 right, 4 middle), ranges that hold the pointer inside them,
// and a pointer that is drawn only while shown. Terminals report presses,
// releases and motion as events; this class turns them into that state. A
// press that was released again before the game looked still reads as down
// once, so a quick click is never lost; but only within the wait that was
// showing when it was made: each wait begins by forgetting the presses made
// before it (a double click answers one prompt, not two), while a button
// still held is the state the new wait reads.
#pragma once

#include <cstdint>

namespace pegwarren {

class TextScreen;

class MouseDriver {
 public:
  enum Button : std::uint16_t { kLeft = 1, kRight = 2, kMiddle = 4 };

  // Events from the back end; column and row are 0-based screen cells.
  void Press(Button button, int column, int row);
  void Release(Button button, int column, int row);
  void ReleaseAll();
  void Move(int column, int row);

  // The driver's own functions.
  void Read(std::int16_t& x, std::int16_t& y, std::int16_t& buttons);
  // A wait begins: the presses already released are forgotten, the buttons
  // held now stay down.
  void ForgetPresses();
  void SetXRange(int min, int max);
  void SetYRange(int min, int max);
  void Show(TextScreen& screen);
  void Hide(TextScreen& screen);

  bool Visible() const { return visible_; }
  std::uint16_t Held() const { return held_; }

 private:
  int ClampedX() const;
  int ClampedY() const;
  void PlacePointer(TextScreen& screen) const;

  int x_ = 0, y_ = 0;  // pixels
  int x_min_ = 0, x_max_ = 639, y_min_ = 0, y_max_ = 199;
  std::uint16_t held_ = 0;
  std::uint16_t pressed_since_read_ = 0;
  bool visible_ = false;
  TextScreen* shown_on_ = nullptr;
};

}  // namespace pegwarren

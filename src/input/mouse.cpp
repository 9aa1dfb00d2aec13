#include "input/mouse.h"

namespace pegwarren {

// Each function is the console's driver function; the driver ignores them
// when no mouse is reported, so they are harmless without one.
bool MouseReset(Game& g) {
  return g.Io.MouseReset();
}
void MouseShow(Game& g) {
  g.Io.MouseShow();
}
void MouseHide(Game& g) {
  g.Io.MouseHide();
}
void MouseRead(Game& g, std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
  g.Io.MouseRead(x, y, buttons);
}
void MouseForgetPresses(Game& g) {
  g.Io.MouseForgetPresses();
}
void MouseSetXRange(Game& g, int min, int max) {
  g.Io.MouseSetXRange(min, max);
}
void MouseSetYRange(Game& g, int min, int max) {
  g.Io.MouseSetYRange(min, max);
}

}  // namespace pegwarren

/*
 * Moves a driver's pointer and presses its buttons by hand, then checks what a poll reports. Cells
 * go in counted from 0 and positions come out in pixels, eight to a cell. Buttons come out as a
 * bit mask that joins what is down now with clicks not yet read, so one reading can change the
 * next and the order of calls matters.
 */
#include "console/mouse_driver.h"

#include <gtest/gtest.h>

#include "console/text_screen.h"

namespace pegwarren {
namespace {

struct Reading {
  // No test here expects -1, so an output that Read left unset would show up as a failure.
  std::int16_t X = -1, Y = -1, Buttons = -1;
};

Reading Read(MouseDriver& mouse) {
  Reading r;
  mouse.Read(r.X, r.Y, r.Buttons);
  return r;
}

TEST(MouseDriver, PositionsAreInEightPixelCells) {
  MouseDriver mouse;
  mouse.Move(39, 18);  // 0-based cell
  const Reading r = Read(mouse);
  EXPECT_EQ(r.X, 312);
  EXPECT_EQ(r.Y, 144);
  EXPECT_EQ(r.Buttons, 0);
}

TEST(MouseDriver, AQuickClickStillReadsAsDownOnce) {
  MouseDriver mouse;
  mouse.Press(MouseDriver::kRight, 40, 18);
  mouse.Release(MouseDriver::kRight, 40, 18);
  // The right button counts 2. It is already up again, but the press is kept until one reading has
  // reported it.
  EXPECT_EQ(Read(mouse).Buttons, 2);
  EXPECT_EQ(Read(mouse).Buttons, 0);
}

TEST(MouseDriver, AHeldButtonReadsDownUntilReleased) {
  MouseDriver mouse;
  mouse.Press(MouseDriver::kLeft, 1, 1);
  mouse.Press(MouseDriver::kMiddle, 1, 1);
  // Left 1 plus middle 4. Reading does not use up a button that is still held, so the second poll
  // gives the same.
  EXPECT_EQ(Read(mouse).Buttons, 5);
  EXPECT_EQ(Read(mouse).Buttons, 5);
  mouse.Release(MouseDriver::kMiddle, 1, 1);
  EXPECT_EQ(Read(mouse).Buttons, 1);
  mouse.ReleaseAll();
  EXPECT_EQ(Read(mouse).Buttons, 0);
}

TEST(MouseDriver, ANewWaitForgetsPressesAlreadyLetGoButNotAButtonStillHeld) {
  MouseDriver mouse;
  mouse.Press(MouseDriver::kRight, 40, 18);
  mouse.Release(MouseDriver::kRight, 40, 18);
  mouse.Press(MouseDriver::kLeft, 40, 18);
  mouse.ForgetPresses();
  EXPECT_EQ(Read(mouse).Buttons, 1) << "the left is still down, the right click is gone";
  mouse.Release(MouseDriver::kLeft, 40, 18);
  mouse.ForgetPresses();
  EXPECT_EQ(Read(mouse).Buttons, 0);
  mouse.Press(MouseDriver::kMiddle, 40, 18);
  mouse.Release(MouseDriver::kMiddle, 40, 18);
  EXPECT_EQ(Read(mouse).Buttons, 4) << "a click within the wait is still caught";
}

TEST(MouseDriver, RangesHoldThePointerInsideThem) {
  MouseDriver mouse;
  mouse.SetYRange(144, 144);
  mouse.SetXRange(280, 408);
  // Column 0 is pixel 0 and is raised to 280, 40 is 320 and passes, 79 is 632 and is lowered to
  // 408. Row 2, pixel 16, is raised to 144.
  const std::pair<int, int> cases[] = {{0, 280}, {35, 280}, {40, 320}, {51, 408}, {79, 408}};
  for (auto [column, x] : cases) {
    mouse.Move(column, 2);
    const Reading r = Read(mouse);
    EXPECT_EQ(r.X, x) << column;
    EXPECT_EQ(r.Y, 144);
  }
}

TEST(MouseDriver, ShowDrawsThePointerAtTheHeldPositionAndHideRemovesIt) {
  TextScreen screen;
  MouseDriver mouse;
  mouse.SetYRange(144, 144);
  mouse.SetXRange(280, 408);
  mouse.Move(5, 3);
  mouse.Show(screen);
  EXPECT_EQ(screen.PointerX(), 36);  // 1-based screen cell of pixel 280
  EXPECT_EQ(screen.PointerY(), 19);
  // There is no second Show: while the pointer is visible, a move reaches the screen by itself.
  // Column 44 is pixel 352, screen cell 45.
  mouse.Move(44, 10);
  EXPECT_EQ(screen.PointerX(), 45);
  mouse.Hide(screen);
  EXPECT_EQ(screen.PointerX(), 0);
  EXPECT_FALSE(mouse.Visible());
}

}  // namespace
}  // namespace pegwarren

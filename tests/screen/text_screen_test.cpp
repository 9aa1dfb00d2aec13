/*
 * Checks that the cursor counts from 1 within the region: with its corner at (10, 5), GoTo(3, 2)
 * writes at screen column 12, row 6.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

std::string RowText(const TextScreen& s, int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x) out += static_cast<char>(s.At(x, y).code);
  return out;
}

TEST(TextScreen, WritesAtTheCursorInTheRegion) {
  TextScreen s;
  s.SetRegion(10, 5, 19, 7);
  s.GoTo(3, 2);
  s.Write("ab");
  EXPECT_EQ(RowText(s, 6, 10, 15), "  ab  ");
  EXPECT_EQ(s.CursorX(), 5);
  EXPECT_EQ(s.CursorY(), 2);
}

}  // namespace
}  // namespace pegwarren

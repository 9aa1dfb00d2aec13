#include "state/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pegwarren {
namespace {

// The values where rounding by hand goes wrong: the halves, the largest
// double below a half (adding 0.5 to it gives 1), and large values.
TEST(RoundToWhole, AgreesWithTheLibraryAtTheEdges) {
  const double edges[] = {0.0,
                          -0.0,
                          0.5,
                          std::nextafter(0.5, 0.0),
                          std::nextafter(0.5, 1.0),
                          1.5,
                          2.5,
                          std::nextafter(2.5, 0.0),
                          66.65,
                          99.5,
                          100.0,
                          -0.5,
                          -2.5,
                          std::nextafter(-0.5, 0.0),
                          4503599627370495.5,
                          1e15 + 0.5};
  for (double value : edges) EXPECT_EQ(RoundToWhole(value), std::lround(value)) << value;
}

TEST(RoundToWhole, AgreesWithTheLibraryOnSharesAndTenths) {
  for (int k = 0; k <= 100000; ++k) {
    const double share = k / 100000.0;
    ASSERT_EQ(RoundToWhole(share * 100), std::lround(share * 100)) << share;
    ASSERT_EQ(RoundToWhole(k * 0.01 * 10), std::lround(k * 0.01 * 10)) << k;
  }
}

}  // namespace
}  // namespace pegwarren

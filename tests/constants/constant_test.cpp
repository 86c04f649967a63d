/*
 * Pins both ends of the table of zeros and the half-open range that the random source draws from.
 */
#include "constants/constant.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace ruvenhall {
namespace {

TEST(Constant, ZeroArrayEntriesHoldOneZeroMoreThanTheirIndex) {
    EXPECT_EQ(Constant::ZeroArray.front(), "0");
    EXPECT_EQ(Constant::ZeroArray.back(), std::string(410, '0'));
}

TEST(RandomSource, DrawsEverythingButTheUpperBound) {
    RandomSource random(7);
    std::set<int> drawn;
    // A hundred draws over four values make it very unlikely that one is missed.
    for (int i = 0; i < 100; ++i)
        drawn.insert(random.Next(-1, 3));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_LT(random.Next(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace ruvenhall

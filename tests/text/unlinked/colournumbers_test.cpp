/*
 * Checks the ends of fileansi's two ranges: 0 to 7 and 8 to 15.
 */
#include "text/unlinked/colournumbers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(ColourNumbers, Indexes) {
    for (auto [b, n] : std::vector<std::pair<int, int>>{{0, 30}, {7, 37}, {8, 90}, {15, 97}}) EXPECT_EQ(fileansi(b), n);
}

}  // namespace

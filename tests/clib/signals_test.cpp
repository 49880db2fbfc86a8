/*
 * Records signals with bothsigh, ignoring numbers out of range, then drains them: each handler
 * term is applied to its signal number, giving "h" and "3", and the pending bits are cleared.
 */
#include "clib/signals.h"

#include <gtest/gtest.h>

namespace {

TEST(Signals, AreRecordedThenDrained) {
    static std::string seen;
    bothsigh(32);
    bothsigh(-1);
    EXPECT_EQ(bothsigpend, 0);
    bothsigt().slot[3] = new Term("h");
    bothsigh(3);
    bothsigh(5);  // no handler: dropped when drained
    EXPECT_NE(bothsigpend, 0);
    bothsigdrain([](Term t) {
        seen += std::string(t.q().s()) + t.r().s();
        return t;
    });
    EXPECT_EQ(seen, "h3");
    EXPECT_EQ(bothsigpend, 0);
}

}  // namespace

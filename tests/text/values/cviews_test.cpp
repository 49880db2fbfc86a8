/*
 * Checks which values can be read as a C string and where the resulting pointer leads. textsane
 * answers the first question, and textcast gives the pointer: into the value's own bytes for texts
 * and byte strings, or the integer itself taken as an address. A pointer into a value holds only
 * while some handle keeps that value alive, so the tests keep a named Term beside each such view.
 */
#include "text/values/cviews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/integers.h"
#include "term/graph/annotate.h"
#include "tests/term/builders.h"

namespace {

TEST(Views, WhichValuesHaveAView) {
    static const char held[] = "held";
    struct Case {
        const char* what;
        Term value;
        bool sane;
    } cases[] = {
        {"decimal", Term("5"), true},
        {"negative", Term("05"), true},
        {"zero", Term("0"), true},
        {"zero as K", Term("K"), true},
        {"bit list", bitsjays(ntgrbits(addrterm(held))), true},
        {"text", Term("[a]"), true},
        {"empty text", Term("[]"), true},
        {"byte string", Term("(_)a"), true},
        {"empty byte string", Term("()"), true},
        {"real", Term(std::string(" \0\0\0\0\0\0\xF0\x3F", 9)), false},
        {"dyad", Term("001"), false},
        {"unit", Term("I"), false},
        {"failure", Term("Z"), false},
        {"lambda", pair(pair(Term("\\"), Term("a")), Term("a")), false},
        // A data pair holds child pointers, never text.
        {"data pair", pair(Term("[a]"), Term("[b]")), false},
        // Malformed byte strings: no bytes to show.
        {"open length field", Term("(_a"), false},
        {"lone mark", Term("("), false},
        {"more bytes claimed than held", Term("(c)ab"), false},
        {"no digit", Term("(%)a"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(textsane(c.value), c.sane) << c.what;
}

TEST(Views, PointIntoTheValue) {
    Term text("[a[p]b]");
    // EXPECT_EQ on two char pointers compares addresses, which proves that nothing was copied;
    // EXPECT_STREQ compares the characters.
    EXPECT_EQ(textcast(text), text.s());
    EXPECT_STREQ(textcast(text), "[a[p]b]");

    struct Case {
        std::string leaf;
        // The view starts just after the ")", so a longer length field moves it: 3 for "(c)abcd",
        // 4 for "(,_)x". For "()" it lands on the terminator and reads as empty.
        size_t offset;
        const char* view;
    } cases[] = {
        {"()", 2, ""},
        {"(c)abcd", 3, "abcd"},
        {std::string("(c)\0bcd", 7), 3, ""},
        {std::string("(c)ab\0d", 7), 3, "ab"},
        {"(,_)x", 4, "x"},
        // The C function reads to the first NUL, past the counted bytes.
        {"(_)xyz", 3, "xyz"},
    };
    for (const Case& c : cases) {
        Term post(c.leaf);
        const char* view = textcast(post);
        EXPECT_EQ(view, post.s() + c.offset) << c.leaf;
        EXPECT_STREQ(view, c.view) << c.leaf;
    }
}

TEST(Views, IntegersAreAddresses) {
    static const char held[] = "held";
    EXPECT_EQ(textcast(addrterm(held)), held);
    EXPECT_EQ(textcast(bitsjays(ntgrbits(addrterm(held)))), held);
    // Zero gives a null pointer in either form although textsane accepts it, so a caller must be
    // ready for null.
    EXPECT_EQ(textcast(Term("0")), nullptr);
    EXPECT_EQ(textcast(Term("K")), nullptr);
}

// The view outlives textcast's own handle as long as the caller holds one.
TEST(Views, CallerKeepsTheValueAlive) {
    const char* view;
    {
        Term held(std::string("(b)xyz"));
        // The argument is a temporary handle that is gone at the end of this statement. The count
        // of 1 below shows that held alone keeps the bytes alive.
        view = textcast(Term(held));
        EXPECT_EQ(nodecount(held.n), 1u);
        EXPECT_STREQ(view, "xyz");
    }
}

TEST(ViewsDeath, NoViewStops) {
    EXPECT_DEATH(textcast(Term("I")), "m=='a'");
    EXPECT_DEATH(textcast(pair(Term("[a]"), Term("[b]"))), "m=='a'");
}

TEST(Views, Absolute) {
    struct Case {
        int64_t x, abs;
    } cases[] = {{-5, 5}, {0, 0}, {7, 7}, {INT64_MAX, INT64_MAX}, {-INT64_MAX, INT64_MAX}, {INT64_MIN, INT64_MIN}};
    // INT64_MIN has no positive counterpart in 64 bits and comes back unchanged, so the result can
    // still be negative.
    for (const Case& c : cases) EXPECT_EQ(longabsl(c.x), c.abs) << c.x;
}

}  // namespace

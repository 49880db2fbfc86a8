#include "term/eval/values.h"

#include <gtest/gtest.h>

#include "tests/term/fixture.h"

namespace {

using fixture::show;

// A number applied to g unfolds into the bit-list cell of its lowest bit
// (K for a set bit, H for a clear one) over the text of the other bits, so
// "5" (the bits 1010) gives (V H 01), "01" being the text of 101; zero is
// (K g). What only looks like a number is an atom.
TEST(Values, NumbersUnfoldIntoBitCells) {
    struct Case {
        const char* head;
        const char* out;
    } cases[] = {
        {"0", "(K g)"},      {"1", "(V H 0)"},  {"2", "(V H 1)"}, {"5", "(V H 01)"},
        {"05", "(V K 5)"},   {"00", "(V K 0)"}, {"5x", "Z"},       {"0x", "Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(valufire(Term(c.head), Term("g"))), c.out) << c.head;
}

// Leaves that only look like a value (a cut byte-string length, a stray
// closing bracket) are atoms: applied, they answer the failure. The rules of
// the value kinds themselves are tested with rule application.
TEST(Values, MalformedLeavesAreAtoms) {
    for (const char* head : {")x", "]x", "(", "(3"}) EXPECT_EQ(show(valufire(Term(head), Term("g"))), "Z") << head;
    EXPECT_EQ(show(valuatom()), "Z");
}

}  // namespace

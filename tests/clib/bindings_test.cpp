#include "clib/bindings.h"

#include <gtest/gtest.h>

#include "numbers/integers.h"
#include "text/cviews.h"

namespace {

Term cell(const char* bit, Term rest) { return Term("J")(Term(bit))(std::move(rest)); }

// A term that only begins like a number reads as 0, which would reach C as
// the null address or a zero count: the checks of the bindings refuse it,
// while every well-formed integer and natural passes.
TEST(BindingChecks, WholeIntegersOnly) {
    struct Case {
        const char* what;
        Term term;
        bool ntgr, ntrl;
    };
    const Case cases[] = {
        {"decimal", Term("42"), true, true},
        {"negative", Term("042"), true, false},
        {"zero leaf K", Term("K"), true, true},
        {"bit list 6", cell("H", cell("K", cell("K", Term("K")))), true, true},
        {"bit list over a number", cell("H", Term("5")), true, true},
        {"leaf 5x", Term("5x"), false, false},
        {"leaf 0x", Term("0x"), false, false},
        {"tail no number", cell("H", Term("Z")), false, false},
        {"cell gone wrong below", cell("K", cell("H", Term("Z"))), false, false},
        {"two markers", cell("K", Term("K")), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bindntgr(c.term), c.ntgr) << c.what;
        EXPECT_EQ(bindntrl(c.term), c.ntrl) << c.what;
        EXPECT_EQ(textsane(c.term), c.ntgr) << c.what;
    }
}

}  // namespace

/*
 * Checks strssane, which tells whether a term can pass for a text, and strscstr, which reads the
 * text out, on bracketed terms, byte strings, an address and the integer 0.
 */
#include "text/unlinked/valuetexts.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/integers.h"
#include "term/graph/annotate.h"
#include "tests/term/builders.h"
#include "tests/text/helpers.h"
#include "text/values/posts.h"

namespace {

TEST(ValueTexts, TextsOfValues) {
    // Groups inside the brackets are escapes: [a[p]b[q]] reads as a, newline, b and an opening
    // bracket.
    struct Case {
        Term v;
        bool sane;
        std::string text;
    } cases[] = {
        {Term("[a[p]b[q]]"), true, bytes({'a', '\n', 'b', '['})},
        {Term("[[r]x]"), true, "]x"},
        {Term("[]"), true, ""},
        {selfmate(Term("[a]"), Term("[p]")), true, "a\n"},
        {crclinit(bytes({'x', 0, 'y'})), true, bytes({'x', 0, 'y'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strssane(c.v), c.sane) << c.v.u();
        EXPECT_EQ(strscstr(c.v), c.text) << c.v.u();
    }
    // The tail must not appear, since reading from an address stops at the first NUL.
    static const char hello[] = "hello\0tail";
    Term address = addrterm(hello);
    EXPECT_TRUE(strssane(address));
    EXPECT_EQ(strscstr(address), "hello");
    EXPECT_EQ(strscstr(ntgrleaf(0)), "");
    // Each of these has either a group that is no escape, such as [ab], or a closing bracket too
    // many.
    for (const char* bad : {"[[ab]]", "[a]b]", "[[p]]]", "[p]]"}) EXPECT_FALSE(strssane(Term(bad))) << bad;
    EXPECT_FALSE(strssane(Term("Z")));
    EXPECT_FALSE(strssane(selfmate(Term("[a]"), Term("[b]"))));
    // Misplaced "[" bytes pass the test and stop the decoding.
    for (const char* open : {"[[x]", "[a[]"}) {
        EXPECT_TRUE(strssane(Term(open))) << open;
        EXPECT_DEATH(strscstr(Term(open)), "0") << open;
    }
    EXPECT_DEATH(strscstr(Term("Z")), "m=='u'");
}

}  // namespace

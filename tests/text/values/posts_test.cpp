/*
 * Checks byte-string leaves, whose text is an opening bracket, the length in 64-symbol digits, a
 * closing bracket and then the raw bytes. Leaves come from crclinit, or directly from Term where a
 * test needs a field that crclinit would not write. The readers are then compared with the plain
 * string: size, bytes, order, halves, bit tree, escaped text and number. Two kinds of bad input
 * are kept apart: a term of the wrong kind stops the process, while a leaf with a bad length field
 * reads as empty.
 */
#include "text/values/posts.h"

#include <gtest/gtest.h>

#include "numbers/numbertext.h"
#include "term/graph/annotate.h"
#include "tests/term/fixture.h"
#include "tests/text/helpers.h"

namespace {

// The size is passed along with the pointer so that NUL bytes in the leaf survive into the string.
std::string leaftext(const Term& t) { return std::string(nodetext(t.n), nodesize(t.n)); }

TEST(Posts, LeafFormatAndLengths) {
    struct Case {
        size_t n;
        const char* field;
    } cases[] = {{0, ""}, {1, "_"}, {63, "Y"}, {64, "_,"}, {65, "__"}, {128, "a,"}, {4096, "_,,"}};
    // The lengths sit on both sides of each change in field width. 63 is the last value with one
    // digit, 64 is 1*64+0 and so "_,", and 4096 is 64*64 and takes three digits.
    for (const Case& c : cases) {
        std::string s(c.n, 'x');
        Term p = crclinit(s);
        EXPECT_EQ(leaftext(p), "(" + std::string(c.field) + ")" + s) << c.n;
        EXPECT_EQ(crclsize(p), int64_t(c.n));
        // The payload starts after two brackets and the field: offset 2 for the empty string, 4
        // for 64 bytes.
        EXPECT_EQ(crclpast(p), int64_t(2 + std::string(c.field).size()));
        EXPECT_EQ(crclcstr(p), s);
        EXPECT_TRUE(crclfine(p));
    }
    Term empty = crclinit("");
    EXPECT_EQ(leaftext(empty), "()");
    EXPECT_TRUE(crclknil(empty));
    EXPECT_FALSE(crcllone(empty));
    EXPECT_TRUE(crcllone(crclinit("a")));
    EXPECT_EQ(crclopen(empty), 1);
    EXPECT_EQ(crclpast(empty), 2);
    // Leading commas add nothing: a shortened string keeps its field's width.
    Term padded(std::string("(,_)a"));
    // The field ",_" reads as 0*64+1, so the size is 1 although crclinit would write "(_)a".
    EXPECT_EQ(crclsize(padded), 1);
    EXPECT_EQ(crclcstr(padded), "a");
    EXPECT_TRUE(crclfine(padded));
}

TEST(Posts, KindTest) {
    EXPECT_TRUE(crclsane(crclinit("")));
    // The kind test accepts a leaf that merely begins with the opening bracket; whether the length
    // field is good is a separate question, put to crclfine.
    EXPECT_TRUE(crclsane(Term("(junk")));
    EXPECT_FALSE(crclsane(Term("[ab]")));
    EXPECT_FALSE(crclsane(Term("")));
    EXPECT_FALSE(crclsane(selfmate(Term("("), Term("()"))));
    // Readers stop on a term of the wrong kind, whereas crclfine just answers false for it.
    EXPECT_DEATH(crclsize(Term("K")), "crclsane\\(p\\)");
    EXPECT_FALSE(crclfine(Term("K")));
}

TEST(Posts, NulBytesAreData) {
    std::string s = bytes({0, 'a', 0, '\n', 0});
    Term p = crclinit(s);
    EXPECT_EQ(crclsize(p), 5);
    EXPECT_EQ(crclcstr(p), s);
    EXPECT_EQ(crcllook(0, p), 0);
    EXPECT_EQ(crcllook(1, p), 'a');
    // In the shown form a newline becomes "[p]", while NUL bytes pass through unchanged.
    EXPECT_EQ(leaftext(crclshow(p)), "[" + bytes({0, 'a', 0}) + "[p]" + bytes({0}) + "]");
}

// Malformed leaves a program can build read as the empty byte string, within
// the leaf: no stop, no read past the text.
TEST(Posts, MalformedFieldsReadAsEmpty) {
    struct Case {
        std::string text;
        int64_t open;
    } cases[] = {
        {"(", 0},        // cut short: no ")"
        {"(abc", 3},     // no ")"
        {"(_", 1},       // length digit, no ")"
        {"(b)x", 2},     // claims 3 bytes, holds 1
        {"(!)ab", 2},    // a byte outside the alphabet
        {"(YYYYYYYYYYYYYYYYYYYYYY)x", 23},  // a length that would overflow
        {std::string("(_") + '\0' + ")a", 3},  // a NUL inside the field
    };
    for (const Case& c : cases) {
        // Built straight from text, since crclinit would write a correct field. With no closing
        // bracket crclopen gives the index of the last byte, 3 for "(abc"; otherwise it gives the
        // index of the bracket.
        Term p(c.text);
        EXPECT_TRUE(crclsane(p)) << c.text;
        EXPECT_FALSE(crclfine(p)) << c.text;
        EXPECT_EQ(crclsize(p), 0) << c.text;
        EXPECT_EQ(crclcstr(p), "") << c.text;
        EXPECT_TRUE(crclknil(p)) << c.text;
        EXPECT_EQ(crclopen(p), c.open) << c.text;
        // The payload offset may equal the text size but not exceed it, which keeps a reader
        // within the leaf.
        EXPECT_LE(crclpast(p), int64_t(c.text.size())) << c.text;
        EXPECT_EQ(leaftext(crclshow(p)), "[]") << c.text;
        // Both sides count as empty, so neither is less.
        EXPECT_FALSE(crclless(p, crclinit("")));
    }
}

// A negative index counts from the end: -1 in "abc" is 3-1 = 2, the byte c. The index -4 is still
// negative after adding 3, so it fails the lower bound, and 3 fails the upper one.
TEST(Posts, Indexing) {
    Term p = crclinit("abc");
    struct Case {
        int64_t l;
        char c;
    } cases[] = {{0, 'a'}, {1, 'b'}, {2, 'c'}, {-1, 'c'}, {-2, 'b'}, {-3, 'a'}};
    for (const Case& c : cases) EXPECT_EQ(crcllook(c.l, p), static_cast<unsigned char>(c.c)) << c.l;
    EXPECT_DEATH(crcllook(3, p), "l<n");
    EXPECT_DEATH(crcllook(-4, p), "l>=0");
    // Bytes come back unsigned; read as a signed char this one would be -56.
    EXPECT_EQ(crcllook(0, crclinit(bytes({200}))), 200);
}

// Bytes compare unsigned, so 128 sorts after 127, and a proper prefix sorts before the longer
// string even when the next byte is NUL.
TEST(Posts, UnsignedOrder) {
    struct Case {
        std::string a, b;
        bool less;
    } cases[] = {
        {"", "a", true},
        {"", "", false},
        {"a", "", false},
        {bytes({128}), bytes({127}), false},
        {bytes({127}), bytes({128}), true},
        {"ab", "abc", true},
        {"abc", "abd", true},
        {bytes({0}), "", false},
        {"", bytes({0}), true},
        {bytes({'a', 0, 1}), bytes({'a', 0, 2}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crclless(crclinit(c.a), crclinit(c.b)), c.less) << c.a << " / " << c.b;
        EXPECT_EQ(crclgteq(crclinit(c.a), crclinit(c.b)), !c.less) << c.a << " / " << c.b;
    }
}

// Both halves have the largest power of two strictly below the size as their length, one taken
// from the front and one from the back. For 5 bytes that is 4, so the halves overlap; for 8 bytes
// it is also 4, and they meet exactly.
TEST(Posts, PowerOfTwoHalves) {
    struct Case {
        const char* s;
        const char* left;
        const char* right;
    } cases[] = {
        {"ab", "a", "b"},   {"abc", "ab", "bc"},         {"abcd", "ab", "cd"},
        {"abcde", "abcd", "bcde"}, {"abcdefgh", "abcd", "efgh"}, {"abcdefghi", "abcdefgh", "bcdefghi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crclcstr(crclleft(crclinit(c.s))), c.left) << c.s;
        EXPECT_EQ(crclcstr(crclrght(crclinit(c.s))), c.right) << c.s;
    }
    EXPECT_DEATH(crclleft(crclinit("a")), "crclsize\\(p\\)>=2");
}

TEST(Posts, ByteTree) {
    struct Case {
        int byte;
        const char* tree;
    } cases[] = {
        {1, "(V (J (J I H) (J H H)) (J (J H H) (J H H)))"},
        {0, "(V (J (J H H) (J H H)) (J (J H H) (J H H)))"},
        {255, "(V (J (J I I) (J I I)) (J (J I I) (J I I)))"},
        {0x96, "(V (J (J H I) (J I H)) (J (J I H) (J H I)))"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixture::show(crclterm(crclinit(bytes({c.byte})))), c.tree) << c.byte;
    EXPECT_DEATH(crclterm(crclinit("ab")), "crcllone\\(c\\)");
}

// Only the square brackets and the newline are escaped in these cases; round brackets, blanks and
// high bytes stand as they are.
TEST(Posts, EscapedText) {
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"", "[]"},
        {std::string("a[b]\n"), "[a[q]b[r][p]]"},
        {"x y(z)", "[x y(z)]"},
        {bytes({255, 27}), "[" + bytes({255, 27}) + "]"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaftext(crclshow(crclinit(c.bytes))), c.text) << c.bytes;
}

// In these cases z counts the trailing zero bytes and s0 is the value of what precedes them. For
// 1, 0, 0 that is 4*(2*1+1) = 12, and for 0x80 it is 257, stored as two bytes of 1.
TEST(Posts, IntegerOfBytes) {
    // 2^z * (2 s0 + 1) as a number text's bit string.
    struct Case {
        std::string bytes;
        std::string bits;  // the bit string, low byte first
    } cases[] = {
        {"", "\x01"},
        {bytes({0}), "\x02"},
        {bytes({1}), "\x03"},
        {bytes({1, 0, 0}), "\x0C"},
        {bytes({0x80}), bytes({0x01, 0x01})},
    };
    for (const Case& c : cases) {
        Term n = crclpnum(crclinit(c.bytes));
        EXPECT_EQ(n.u(), dgtsmake(c.bits)) << c.bytes.size();
    }
}

}  // namespace

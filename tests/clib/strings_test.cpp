/*
 * Checks the string rows on the forms an argument can take: a byte string, a bracketed text whose
 * brackets count as characters, and an integer holding an address. Rows that return a pointer
 * answer it as an integer term, so searches are checked by comparing addresses inside the
 * argument's own storage. Destinations are writable blocks passed by address, and memory made by
 * strdup or malloc is released through the free row. Arguments of other kinds must answer Z and
 * leave memory alone.
 */
#include "clib/strings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// The pointer is good only as long as the block it points into, so read it before the free row
// runs.
const char* textat(const Term& t) { return reinterpret_cast<const char*>(termaddr(t)); }

// The view of a byte string starts just past its length field.
const char* postbyte(const Term& p) { return nodetext(p.n) + crclpast(p); }

TEST(StringBindings, ViewsByKind) {
    // The value has four bytes, but strlen stops at the NUL after two.
    EXPECT_EQ(callrow("strlen", {crclinit(std::string("ab\0c", 4))}).u(), "2");
    EXPECT_EQ(callrow("strlen", {Term("[ab]")}).u(), "4");
    EXPECT_EQ(callrow("strlen", {crclinit("")}).u(), "0");
    Term copy = callrow("strdup", {crclinit("hello")});
    EXPECT_EQ(callrow("strlen", {copy}).u(), "5");
    // The limit wins when it is smaller, 4 of 10. Below, the length wins, 5 against a limit of 40.
    EXPECT_EQ(callrow("strnlen", {crclinit("0123456789"), Term("4")}).u(), "4");
    EXPECT_EQ(callrow("strnlen", {copy, Term("40")}).u(), "5");
    EXPECT_EQ(callrow("free", {copy}).u(), "I");
    Term bracketed = callrow("strdup", {Term("[a[p]]")});
    EXPECT_STREQ(textat(bracketed), "[a[p]]");
    callrow("free", {bracketed});
}

TEST(StringBindings, Comparisons) {
    struct Case {
        const char* name;
        std::vector<Term> args;
        int sign;
    };
    // Bytes compare as unsigned: 0xC8 is 200 and beats d, which is 100, though as a signed char it
    // would be -56. In ABCd against abcX the fourth letters compare as d and x, giving -1, while
    // their raw codes 100 and 88 would give 1.
    const Case cases[] = {
        {"strcmp", {Term("[a]"), Term("[b]")}, -1},
        {"strcmp", {crclinit("abc"), crclinit("abc")}, 0},
        {"strcmp", {crclinit("\xC8"), crclinit("d")}, 1},
        {"strcmp", {crclinit("ab"), crclinit("abc")}, -1},
        {"strcasecmp", {crclinit("ABC"), crclinit("abc")}, 0},
        {"strcasecmp", {crclinit("ABD"), crclinit("abc")}, 1},
        {"strncmp", {crclinit("abcd"), crclinit("abcx"), Term("3")}, 0},
        {"strncmp", {crclinit("abcd"), crclinit("abcx"), Term("4")}, -1},
        {"strncasecmp", {crclinit("ABCd"), crclinit("abcX"), Term("3")}, 0},
        {"strncasecmp", {crclinit("ABCd"), crclinit("abcX"), Term("4")}, -1},
    };
    for (const Case& c : cases) {
        int64_t v = ntgrlong(callrow(c.name, c.args));
        // C fixes only the sign of the result, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((v > 0) - (v < 0), c.sign) << c.name << " " << c.args[0].u();
    }
}

TEST(StringBindings, Searches) {
    Term abc = crclinit("abc");
    // Points into the storage of abc, so the same term must be passed to the rows for the
    // addresses to match.
    const char* bytes = postbyte(abc);
    EXPECT_EQ(callrow("strchr", {abc, Term("98")}).u(), addrterm(bytes + 1).u());
    // The character is cut to a byte: 354 - 256 = 98, the code of b.
    EXPECT_EQ(callrow("strchr", {abc, Term("354")}).u(), addrterm(bytes + 1).u());
    EXPECT_EQ(callrow("strchr", {abc, Term("120")}).u(), "0");
    // Searching for NUL finds the terminator at offset 3, so the view ends in a NUL that the
    // length leaves out.
    EXPECT_EQ(callrow("strchr", {abc, Term("0")}).u(), addrterm(bytes + 3).u());
    Term abab = crclinit("abab");
    EXPECT_EQ(callrow("strrchr", {abab, Term("97")}).u(), addrterm(postbyte(abab) + 2).u());
    EXPECT_EQ(callrow("strrchr", {abab, Term("99")}).u(), "0");
    EXPECT_EQ(callrow("strstr", {abc, crclinit("")}).u(), addrterm(bytes).u());
    EXPECT_EQ(callrow("strstr", {abc, crclinit("bc")}).u(), addrterm(bytes + 1).u());
    EXPECT_EQ(callrow("strstr", {abc, crclinit("cb")}).u(), "0");
    // The brackets of a data text are characters of its view.
    Term text("[xy]");
    // The earliest match in the text counts, not the order of the set: y is at offset 2, before
    // the bracket at 3.
    EXPECT_EQ(callrow("strpbrk", {text, crclinit("]y")}).u(), addrterm(nodetext(text.n) + 2).u());
    EXPECT_EQ(callrow("strpbrk", {abc, crclinit("xyz")}).u(), "0");
    EXPECT_EQ(callrow("strspn", {crclinit("123abc"), crclinit("0123456789")}).u(), "3");
    EXPECT_EQ(callrow("strspn", {crclinit("abc"), crclinit("0123456789")}).u(), "0");
}

TEST(StringBindings, CopyingAndAppending) {
    char block[16];
    // The filler shows which bytes a row left untouched.
    std::memset(block, '#', sizeof block);
    Term dest = addrterm(block);
    EXPECT_EQ(callrow("strcpy", {dest, crclinit("ab")}).u(), dest.u());
    EXPECT_STREQ(block, "ab");
    EXPECT_EQ(callrow("strcat", {dest, Term("[c]")}).u(), dest.u());
    EXPECT_STREQ(block, "ab[c]");
    // Passed by address, since strncpy and strncat refuse a byte string or a text as their source,
    // while strcpy and strcat take them.
    const char* source = "xyz";
    // strncpy writes exactly count bytes, NULs after a shorter source.
    std::memset(block, '#', sizeof block);
    EXPECT_EQ(callrow("strncpy", {dest, addrterm(source), Term("5")}).u(), dest.u());
    EXPECT_EQ(std::string(block, 6), std::string("xyz\0\0#", 6));
    std::memset(block, '#', sizeof block);
    // A count below the source's length writes no NUL, so the third byte is still the filler.
    callrow("strncpy", {dest, addrterm(source), Term("2")});
    EXPECT_EQ(std::string(block, 3), "xy#");
    // strncat looks for the end of the text in block, which has no terminator at this point.
    std::strcpy(block, "ab");
    EXPECT_EQ(callrow("strncat", {dest, addrterm(source), Term("2")}).u(), dest.u());
    EXPECT_STREQ(block, "abxy");
}

TEST(StringBindings, Tokens) {
    // Tokenising writes NULs into the text, so it needs a writable block and not a value.
    Term block = callrow("malloc", {Term("16")});
    Term cell = callrow("malloc", {Term("8")});
    for (const char* name : {"strtok", "strtok_r"}) {
        // Copied afresh for each function, because the round before turned separators into NULs.
        callrow("strcpy", {block, crclinit("a,b,,c")});
        const char* base = textat(block);
        std::vector<Term> args = {block, crclinit(",")};
        // strtok_r keeps its place in cell, whereas strtok keeps it inside the library.
        if (std::string(name) == "strtok_r") args.push_back(cell);
        // In a,b,,c the tokens start at 0, 2 and 5. The two commas at 3 and 4 count as one
        // separator, so no empty token appears.
        const char* want[] = {base, base + 2, base + 5};
        for (const char* w : want) {
            Term token = callrow(name, args);
            EXPECT_EQ(token.u(), addrterm(w).u()) << name;
            EXPECT_EQ(std::string(textat(token)), std::string(1, *w)) << name;
            // A null first argument carries on with the same text. The fourth call finds nothing
            // left and answers 0.
            args[0] = Term("0");
        }
        EXPECT_EQ(callrow(name, args).u(), "0") << name;
    }
    callrow("free", {block});
    callrow("free", {cell});
}

TEST(StringBindings, ErrorMessages) {
    // Copied into a string at once, since a later strerror may overwrite its buffer.
    std::string expected = std::strerror(2);
    Term message = callrow("strerror", {Term("2")});
    ASSERT_NE(termaddr(message), nullptr);
    EXPECT_EQ(std::string(textat(message)), expected);
    // The number takes the low 32 bits.
    Term again = callrow("strerror", {Term("4294967298")});
    EXPECT_EQ(std::string(textat(again)), expected);
}

// The first argument of the wrong kind answers Z before anything is read
// or written.
TEST(StringBindings, WrongKindsAreZ) {
    char block[8] = "keep";
    Term dest = addrterm(block);
    Term real(std::string(" \0\0\0\0\0\0\xF0?", 9));
    Term pair = Term("[a]")(Term("[b]"));
    Term text = crclinit("ab"), broken("(ab");
    struct Case {
        const char* name;
        std::vector<Term> args;
    };
    // Some kinds are wrong only in their place: text is fine for strlen, but not as a number for
    // strerror, a character for strchr or a destination for strcpy.
    const Case cases[] = {
        {"strlen", {real}},
        {"strlen", {pair}},
        {"strlen", {broken}},
        {"strlen", {Term("H")}},
        {"strnlen", {text, real}},
        {"strdup", {real}},
        {"strerror", {text}},
        {"strcmp", {text, real}},
        {"strcasecmp", {pair, text}},
        {"strncmp", {text, text, text}},
        {"strncasecmp", {real, text, Term("1")}},
        {"strchr", {text, crclinit("b")}},
        {"strrchr", {real, Term("98")}},
        {"strstr", {text, pair}},
        {"strpbrk", {Term("H"), text}},
        {"strspn", {text, real}},
        {"strcpy", {text, text}},
        {"strcpy", {dest, real}},
        {"strcat", {dest, pair}},
        {"strncpy", {dest, text, Term("2")}},
        {"strncat", {dest, Term("[ab]"), Term("2")}},
        {"strtok", {text, text}},
        {"strtok_r", {dest, text, real}},
    };
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, c.args).u(), "Z") << c.name;
    // Several rows above were given dest together with one bad argument, and none may have written
    // to it.
    EXPECT_STREQ(block, "keep");
}

}  // namespace

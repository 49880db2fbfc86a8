/*
 * Exercises the allocation and byte-block bindings on real memory: addresses pass as integer
 * terms, made by addrterm and read back by termaddr, and the tests then look at the bytes
 * themselves. Calls with nothing to return answer "I", a null address is "0", and a refused
 * argument gives "Z". Blocks obtained through the bindings are also released through them.
 */
#include "clib/memory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <vector>
#include <cstring>

#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

TEST(MemoryBindings, BlocksComeAndGo) {
    Term block = callrow("malloc", {Term("16")});
    ASSERT_NE(termaddr(block), nullptr);
    // Writing all 16 bytes proves the block is usable, beyond its address being non-null.
    std::memset(termaddr(block), 1, 16);
    EXPECT_EQ(callrow("free", {block}).u(), "I");

    Term zeros = callrow("calloc", {Term("4"), Term("8")});
    ASSERT_NE(termaddr(zeros), nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(termaddr(zeros)[i], 0) << i;
    // realloc takes over the old block, so only grown may be used and freed from here on. The
    // first 32 of its 64 bytes must still hold calloc's zeros; the rest are unspecified and not
    // looked at.
    Term grown = callrow("realloc", {zeros, Term("64")});
    ASSERT_NE(termaddr(grown), nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(termaddr(grown)[i], 0) << i;
    EXPECT_EQ(callrow("free", {grown}).u(), "I");

    // realloc of no block is malloc; free of 0 does nothing.
    Term fresh = callrow("realloc", {Term("0"), Term("16")});
    ASSERT_NE(termaddr(fresh), nullptr);
    EXPECT_EQ(callrow("free", {fresh}).u(), "I");
    EXPECT_EQ(callrow("free", {Term("0")}).u(), "I");
    EXPECT_EQ(callrow("free", {Term("K")}).u(), "I");
}

// The sanitizers' allocator stops on a request it cannot meet unless told
// to answer null; the plain build shows the C library's answer.
#if !defined(__SANITIZE_ADDRESS__)
TEST(MemoryBindings, FailedAllocationIsTheNullAddress) {
    errno = 0;
    // "01" is -1, which as a size is 2^64 - 1, more than any allocator can give.
    EXPECT_EQ(callrow("malloc", {Term("01")}).u(), "0");
    EXPECT_EQ(errno, ENOMEM);
    // 2^62 * 16 is 2^66, which wraps to 0 in 64 bits; calloc must notice the overflow instead of
    // returning a tiny block.
    EXPECT_EQ(callrow("calloc", {Term("4611686018427387904"), Term("16")}).u(), "0");
}
#endif

TEST(MemoryBindings, ByteOperations) {
    unsigned char a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {1, 2, 3, 4, 5, 6, 7, 9};
    Term pa = addrterm(a), pb = addrterm(b);

    // The 3 sits at index 2, the last of the three bytes searched; the 4 at index 3 is just out of
    // reach. 259 is 256 + 3 and is compared as the byte 3.
    EXPECT_EQ(callrow("memchr", {pa, Term("3"), Term("3")}).u(), addrterm(a + 2).u());
    EXPECT_EQ(callrow("memchr", {pa, Term("4"), Term("3")}).u(), "0");
    EXPECT_EQ(callrow("memchr", {pa, Term("259"), Term("8")}).u(), addrterm(a + 2).u());
    EXPECT_EQ(callrow("memchr", {Term("0"), Term("3"), Term("0")}).u(), "0");

    EXPECT_EQ(callrow("memcmp", {pa, pb, Term("7")}).u(), "0");
    // C promises only the sign of memcmp, so only the sign is checked: the eighth bytes are 8 and
    // 9.
    EXPECT_FALSE(ntgrsign(callrow("memcmp", {pa, pb, Term("8")})));
    EXPECT_TRUE(ntgrsign(callrow("memcmp", {pb, pa, Term("8")})));
    EXPECT_EQ(callrow("memcmp", {Term("0"), Term("0"), Term("0")}).u(), "0");

    // memset writes the low 8 bits of its byte: 321 is 65.
    EXPECT_EQ(callrow("memset", {pb, Term("321"), Term("3")}).u(), pb.u());
    // The fourth byte is still 4, so memset stopped after three.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b), 4), std::string("AAA\4"));

    EXPECT_EQ(callrow("memcpy", {pb, pa, Term("3")}).u(), pb.u());
    EXPECT_EQ(b[0] * 100 + b[1] * 10 + b[2], 123);
    EXPECT_EQ(callrow("memcpy", {Term("0"), Term("0"), Term("0")}).u(), "0");

    // Overlapping blocks move as if through a temporary.
    EXPECT_EQ(callrow("memmove", {addrterm(a + 1), pa, Term("3")}).u(), addrterm(a + 1).u());
    const unsigned char moved[8] = {1, 1, 2, 3, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(a, moved, 8), 0);

    EXPECT_EQ(callrow("bzero", {addrterm(a + 1), Term("2")}).u(), "I");
    const unsigned char zeroed[8] = {1, 0, 0, 3, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(a, zeroed, 8), 0);
    EXPECT_EQ(callrow("bzero", {pa, Term("0")}).u(), "I");
    // A length of -1 is refused with Z, unlike malloc's size above, and the block stays as it was.
    EXPECT_EQ(callrow("bzero", {pa, Term("01")}).u(), "Z");
    EXPECT_EQ(std::memcmp(a, zeroed, 8), 0);
}

// Every argument is an integer, those of free and memset included; the
// first that is not answers Z before anything is touched.
TEST(MemoryBindings, NoIntegerIsZ) {
    unsigned char a[4] = {9, 9, 9, 9};
    Term p = addrterm(a), no = crclinit("16"), text("[16]"), atom("H");
    struct Case {
        const char* name;
        std::vector<Term> args;
    };
    // The bad argument moves through the positions, memset having one case for each of its three.
    // Digits inside a byte string or a bracketed text do not make it an integer.
    const Case cases[] = {
        {"malloc", {no}},
        {"malloc", {text}},
        {"calloc", {Term("4"), atom}},
        {"realloc", {text, Term("4")}},
        {"free", {no}},
        {"free", {atom}},
        {"bzero", {p, text}},
        {"bzero", {no, Term("4")}},
        {"memchr", {p, Term("9"), atom}},
        {"memcmp", {p, no, Term("4")}},
        {"memcpy", {p, text, Term("4")}},
        {"memmove", {text, p, Term("4")}},
        {"memset", {p, Term("1"), no}},
        {"memset", {p, text, Term("4")}},
        {"memset", {atom, Term("1"), Term("4")}},
    };
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, c.args).u(), "Z") << c.name;
    for (unsigned char x : a) EXPECT_EQ(x, 9);
}

}  // namespace

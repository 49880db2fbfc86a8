#include "builtins/memorywords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// Eight bytes of room on either side of the bytes under test, so that a
// word that reaches too far or a copy that writes too much shows.
struct Buffer {
    unsigned char bytes[32];
    // The filler is neither 00 nor FF, the bytes that zero and minus one store, so an untouched
    // byte can be told from a written one.
    Buffer() { std::memset(bytes, 0xAA, sizeof bytes); }
    // Offsets count from bytes[8]: an eight-byte word at at(1) covers bytes[9] to bytes[16],
    // inside the array.
    unsigned char* at(int k) { return bytes + 8 + k; }
    Term addr(int k) { return addrterm(at(k)); }
};

TEST(MemoryWords, LoadsWidenBySignedness) {
    struct Case {
        const char* word;
        const char* ones;    // every byte FF
        const char* low80;   // 80 00 00 00 ...
        const char* high80;  // 00 00 00 80 00 00 00 00
    };
    // A leading 0 marks a negative integer, so "01" is -1 and "0128" is -128. The patterns tell
    // width and sign apart: 80 in the first byte is negative for gety alone, while 80 in the
    // fourth is -2147483648 for gets and 2147483648 for getu, getw and getz. The values expect the
    // low byte first.
    const Case cases[] = {
        {"getx", "255", "128", "0"},
        {"gety", "01", "0128", "0"},
        {"gett", "65535", "128", "0"},
        {"getv", "01", "128", "0"},
        {"getu", "4294967295", "128", "2147483648"},
        {"gets", "01", "128", "02147483648"},
        {"getw", "01", "128", "2147483648"},
        {"getz", "01", "128", "2147483648"},
    };
    for (const Case& c : cases) {
        Buffer b;
        // An odd offset: the words need no alignment.
        std::memset(b.at(1), 0xFF, 8);
        EXPECT_EQ(callrow(c.word, {b.addr(1)}).u(), c.ones) << c.word;
        std::memset(b.at(1), 0, 8);
        b.at(1)[0] = 0x80;
        EXPECT_EQ(callrow(c.word, {b.addr(1)}).u(), c.low80) << c.word;
        b.at(1)[0] = 0;
        b.at(1)[3] = 0x80;
        EXPECT_EQ(callrow(c.word, {b.addr(1)}).u(), c.high80) << c.word;
    }
}

TEST(MemoryWords, LoadOfNoNaturalIsZ) {
    Buffer b;
    int64_t there = int64_t(reinterpret_cast<intptr_t>(b.at(0)));
    // The negated address of real memory comes first: a load that dropped the sign would read the
    // buffer and answer a number instead of "Z".
    const Term bad[] = {ntgrleaf(-there), Term("[5]"), crclinit("abcdefgh"), Term("H"), Term("x")(Term("y"))};
    for (const char* word : {"gets", "gett", "getu", "getv", "getw", "getx", "gety", "getz"})
        for (const Term& a : bad) EXPECT_EQ(callrow(word, {a}).u(), "Z") << word;
}

TEST(MemoryWords, StoresCutToTheirWidth) {
    struct Case {
        const char* word;
        const char* value;
        int width;
        uint64_t bytes;  // the word written, low byte first
    };
    // A value is stored modulo two to the width in bits: 65537 is 2^16 + 1, so sett keeps 1, and
    // 18446744073709551621 is 2^64 + 5, so setw keeps 5. Negative values go in as two's
    // complement, and K stores zero.
    const Case cases[] = {
        {"setx", "256", 1, 0},
        {"setx", "01", 1, 0xFF},
        {"sett", "65537", 2, 0x0001},
        {"sett", "01", 2, 0xFFFF},
        {"setu", "01", 4, 0xFFFFFFFF},
        {"setu", "4294967298", 4, 2},
        {"setw", "18446744073709551621", 8, 5},
        {"setw", "09223372036854775808", 8, uint64_t(1) << 63},
        {"setw", "K", 8, 0},
    };
    for (const Case& c : cases) {
        Buffer b;
        EXPECT_EQ(callrow(c.word, {b.addr(3), Term(c.value)}).u(), "I") << c.word << " " << c.value;
        // The copy below fills only the low bytes of w, so the rest must already be zero for
        // narrow words to compare equal.
        uint64_t w = 0;
        std::memcpy(&w, b.at(3), size_t(c.width));
        EXPECT_EQ(w, c.bytes) << c.word << " " << c.value;
        // The bytes just before and just after the stored word must still hold the filler.
        EXPECT_EQ(b.at(2)[0], 0xAA) << c.word;
        EXPECT_EQ(b.at(3)[c.width], 0xAA) << c.word;
    }
}

TEST(MemoryWords, WordRoundTrip) {
    // Both ends of the signed 64-bit range are here; the lower one, written 09223372036854775808,
    // comes back with its sign because getw reads signed.
    const char* values[] = {"0", "1", "01", "9223372036854775807", "09223372036854775808", "123456789012"};
    for (const char* v : values) {
        Buffer b;
        ASSERT_EQ(callrow("setw", {b.addr(5), Term(v)}).u(), "I");
        EXPECT_EQ(callrow("getw", {b.addr(5)}).u(), v);
    }
    // A bit list stores its value.
    Buffer b;
    Term list = Term("J")(Term("H"))(Term("J")(Term("K"))(Term("3")));
    ASSERT_EQ(callrow("setw", {b.addr(0), list}).u(), "I");
    EXPECT_EQ(callrow("getw", {b.addr(0)}).u(), ntgrleaf(ntgrlong(list)).u());
}

TEST(MemoryWords, StoreOfNoIntegerIsZAndWritesNothing) {
    // One buffer serves all words and cases, so the sweep at the end catches a stray write from
    // any of them.
    Buffer b;
    struct Case {
        Term address, value;
    };
    // The byte string "12345678" is as long as an address, yet must not be taken for one.
    const Case cases[] = {
        {b.addr(0), Term("[5]")},
        {b.addr(0), crclinit("5")},
        {b.addr(0), Term("H")},
        {crclinit("12345678"), Term("5")},
        {Term("[1]"), Term("5")},
    };
    for (const char* word : {"setx", "sett", "setu", "setw"})
        for (const Case& c : cases) EXPECT_EQ(callrow(word, {c.address, c.value}).u(), "Z") << word;
    for (unsigned char x : b.bytes) EXPECT_EQ(x, 0xAA);
}

TEST(MemoryWords, CopyWritesExactlyTheValuesBytes) {
    struct Case {
        Term value;
        std::string bytes;
    };
    // Reals are copied as their eight bytes, low byte first: 1.0 is 3FF0000000000000, so it ends
    // in F0 and 3F, which is the character "?". Data texts lose their outer brackets only. Strings
    // holding a zero byte are built with an explicit length, since they would otherwise end at it.
    const Case cases[] = {
        {Term("5"), "5"},
        {Term("05"), "05"},
        {Term("K"), "0"},
        {Term("J")(Term("H"))(Term("J")(Term("K"))(Term("K"))), "3"},
        {Term("0002"), "0002"},
        {Term("J")(Term("K"))(Term("J")(Term("K"))(Term("J")(Term("K"))(Term("2")))), "0002"},
        {crclinit(""), ""},
        {realwrap(1.0), std::string("\0\0\0\0\0\0\xF0?", 8)},
        {realwrap(-0.0), std::string("\0\0\0\0\0\0\0\x80", 8)},
        {Term("[a[p]]"), "a[p]"},
        {Term("[]"), ""},
        {selfmate(Term("[ab]"), Term("[c]")), "ab[c]"},
        {crclinit(std::string("a\0b", 3)), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        Buffer b;
        EXPECT_EQ(callrow("copy", {c.value, b.addr(1)}).u(), "I") << c.bytes;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(b.at(1)), c.bytes.size()), c.bytes);
        EXPECT_EQ(b.at(0)[0], 0xAA);
        // No terminator is written: the byte after the value keeps the filler, even when the value
        // is empty.
        EXPECT_EQ(b.at(1)[c.bytes.size()], 0xAA) << c.bytes;
    }
}

TEST(MemoryWords, CopyOfNoBytesIsZ) {
    Buffer b;
    Term lambda = Term("\\")(Term("x"))(Term("x"));
    EXPECT_EQ(callrow("copy", {lambda, b.addr(0)}).u(), "Z");
    EXPECT_EQ(callrow("copy", {Term("H"), b.addr(0)}).u(), "Z");
    EXPECT_EQ(callrow("copy", {Term("5"), crclinit("abcdefgh")}).u(), "Z");
    EXPECT_EQ(callrow("copy", {Term("5"), Term("[1]")}).u(), "Z");
    // A byte-string leaf whose length field does not close has no bytes.
    EXPECT_EQ(callrow("copy", {Term("(abc"), b.addr(0)}).u(), "Z");
    // Nor has a number leaf that only begins like one, or a list gone wrong.
    EXPECT_EQ(callrow("copy", {Term("5x"), b.addr(0)}).u(), "Z");
    EXPECT_EQ(callrow("copy", {Term("J")(Term("H"))(Term("J")(Term("x"))(Term("K"))), b.addr(0)}).u(), "Z");
    for (unsigned char x : b.bytes) EXPECT_EQ(x, 0xAA);
}

// The leaked references are handed back at the end of each test, so that
// the leak checker of sanitizer builds sees nothing lost.
TEST(MemoryWords, LeakPinsTheNodeAndAnswersItsHeader) {
    Term v("zzleaked");
    // The raw pointer is taken while v holds the node, and stays usable after v is reassigned
    // because the two leak calls below each add a count.
    Node* n = v.n;
    uint64_t count = nodecount(n);
    Term first = callrow("leak", {v});
    Term again = callrow("leak", {v});
    EXPECT_EQ(first.u(), again.u());
    EXPECT_EQ(termaddr(first), reinterpret_cast<unsigned char*>(n));
    EXPECT_EQ(nodecount(n), count + 2);
    EXPECT_EQ(callrow("getw", {first}).u(), ntgrleaf(int64_t(n->head)).u());
    // The node outlives every handle; its text starts 8 bytes past the header.
    v = Term("other");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(termaddr(first) + 8)), "zzleaked");
    nodedecr(n);
    nodedecr(n);
}

TEST(MemoryWords, LeakStopsCountingAtThePinMark) {
    Term v("zzpinned");
    Node* n = v.n;
    uint64_t count = nodecount(n);
    uint64_t mark = nodecntmask / 2;
    // Only the count bits are replaced; the rest of the header must survive, as the node is still
    // in use.
    n->head = (n->head & ~nodecntmask) | mark;
    callrow("leak", {v});
    callrow("leak", {v});
    EXPECT_EQ(nodecount(n), mark);
    // The real count goes back before v is destroyed, so that v's release counts down from the
    // true number of holders and not from the mark.
    n->head = (n->head & ~nodecntmask) | count;
}

}  // namespace

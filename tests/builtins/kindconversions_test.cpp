#include "builtins/kindconversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numbers/bitlists.h"
#include "numbers/reals.h"
#include "term/graph/annotate.h"
#include "tests/builtins/call.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

using std::string;

// These rows take one argument, and callrow checks that against the row's arity.
Term call(const char* name, const Term& x) { return callrow(name, {x}); }

// The bit list of a string of bits, bit 0 first ("1" a cell with K, "0" one
// with H), over the end leaf given.
Term bits(const string& b, Term end = Term("K")) {
    Term list = end;
    // Runs from the last bit to the first, because each cell wraps the list made so far; bit 0
    // thus ends up outermost. "01" becomes J H (J K K).
    for (size_t i = b.size(); i-- > 0;) list = Term("J")(Term(b[i] == '1' ? "K" : "H"), list);
    return list;
}

// The bits of a bit list, "" for any term that is not one over the leaf K.
string bitsof(Term t) {
    string out;
    while (t.p()) {
        // A cell is (J bit) rest, so the left child holds J and the bit, and the right child is
        // the remaining list.
        Term cell = t.q();
        if (!cell.p() || cell.q().u() != "J") return "";
        string b = cell.r().u();
        if (b != "K" && b != "H") return "";
        out += b == "K" ? '1' : '0';
        t = t.r();
    }
    // The bare leaf K is the empty list and gives "" as well.
    return t.u() == "K" ? out : "";
}

// A byte as a byte list tree: three levels of J cells over H (0) and I (1).
Term bytetree(unsigned char c) {
    auto bit = [&](int k) { return Term((c >> k) & 1 ? "I" : "H"); };
    Term j("J");
    auto two = [&](int k) { return j(bit(k), bit(k + 1)); };
    return j(j(two(0), two(2)), j(two(4), two(6)));
}

// A term that is no number, text, byte string or list, used where a row must answer Z.
Term lambda() { return Term("\\")(Term("x"))(Term("x")); }

// The data pair of a text's items but the last and its last item.
Term datapair(const char* text) { return selfmate(shotleft(Term(text)), shotrght(Term(text))); }

double realof(const Term& t) {
    // A real leaf begins with a space, so a Z or a number returned by mistake is reported here.
    // ASSERT cannot be used, because the function returns a value.
    EXPECT_EQ(t.t(), ' ');
    return truereal(t);
}

struct Text {
    const char* name;
    Term in;
    string out;
};

void expect(const std::vector<Text>& cases) {
    // Compares the text of the answer, so leaves with embedded NULs are compared in full.
    for (const Text& c : cases) EXPECT_EQ(call(c.name, c.in).u(), c.out) << c.name << " of " << c.in.u();
}

TEST(KindConversions, InitMakesByteStrings) {
    // An integer gives its low byte: 321 is 256 + 65, hence A, and -1 gives 0xFF. The bits 0100000
    // are a plus sign, then 1 with weight 1 and five zeros, and the closing K adds 64, which makes
    // 65. The real 1.0 gives its eight bytes with the lowest first. In texts [p], [q] and [r] turn
    // into newline and the two brackets; an unknown escape, a group or a cut text has no bytes and
    // gives Z.
    expect({
        {"init", Term("65"), crclinit("A").u()},
        {"init", Term("321"), crclinit("A").u()},
        {"init", Term("01"), crclinit("\xFF").u()},
        {"init", Term("K"), crclinit(string(1, '\0')).u()},
        {"init", bits("0100000"), crclinit("A").u()},
        {"init", realwrap(1.0), "(g)" + string("\0\0\0\0\0\0\xF0\x3F", 8)},
        {"init", Term("[a[p]b]"), crclinit("a\nb").u()},
        {"init", Term("[a\nb]"), crclinit("a\nb").u()},
        {"init", Term("[[q][r]]"), crclinit("[]").u()},
        {"init", Term("[]"), "()"},
        {"init", datapair("[abc]"), crclinit("abc").u()},
        {"init", Term("Z"), "()"},
        {"init", bytetree('A'), crclinit("A").u()},
        {"init", Term("J")(bytetree('h'), Term("J")(bytetree('i'), Term("Z"))), crclinit("hi").u()},
        // Z for what has no bytes.
        {"init", Term("[a[x]]"), "Z"},
        {"init", Term("[a[bc]]"), "Z"},
        {"init", Term("[a[p"), "Z"},
        {"init", Term("[a[pq]"), "Z"},
        {"init", Term("0001"), "Z"},
        {"init", Term("5x"), "Z"},
        {"init", lambda(), "Z"},
        {"init", Term("J")(Term("J"), Term("Z")), "Z"},
    });
    // A byte string is its own byte string.
    Term post = crclinit("abc");
    // The same node must come back, not an equal copy.
    EXPECT_EQ(call("init", post), post);
}

TEST(KindConversions, RowsMakesDataTexts) {
    // Numbers are cut to one byte first: 266 is 256 + 10, so it gives the newline escape, and -191
    // + 256 is 65, so it gives A. Zero is written as a raw newline, which cannot be mistaken for
    // byte 10, since that one becomes [p]. The operand made with substr keeps the header of a
    // two-byte string but has one byte after it, so its length is wrong.
    expect({
        {"rows", crclinit("a\n]"), "[a[p][r]]"},
        {"rows", crclinit(string("a\0b", 3)), string("[a\0b]", 5)},
        {"rows", Term("65"), "[A]"},
        {"rows", Term("10"), "[[p]]"},
        {"rows", Term("91"), "[[q]]"},
        {"rows", Term("93"), "[[r]]"},
        {"rows", Term("266"), "[[p]]"},
        {"rows", Term("0"), "[\n]"},
        {"rows", Term("K"), "[\n]"},
        {"rows", Term("0191"), "[A]"},
        {"rows", realwrap(1.5), "[1.500000e+00]"},
        {"rows", Term("[a[p]]"), "[a[p]]"},
        {"rows", datapair("[abc]"), "[abc]"},
        {"rows", Term("V")(Term("X")(Term("J")), shotjays(Term("[ab[c]]"))), "[ab[c]]"},
        {"rows", Term("V")(Term("X")(Term("J")), Term("K")), "[]"},
        {"rows", Term("0001"), "Z"},
        {"rows", Term("5x"), "Z"},
        {"rows", crclinit("ab").u().substr(0, 3) + "x", "Z"},
        {"rows", Term("V")(Term("X")(Term("J")), Term("H")), "Z"},
        {"rows", Term("V")(Term("X")(Term("K")), Term("K")), "Z"},
        {"rows", lambda(), "Z"},
    });
    Term text("[abc]");
    // A text that is already data is returned as the same node.
    EXPECT_EQ(call("rows", text), text);
}

TEST(KindConversions, RealReadsNumbers) {
    struct Case {
        Term in;
        double out;
    };
    // Text is read as far as it forms a number, so 2 followed by a NUL or a newline gives 2, and
    // text with no number gives 0. A K cell over a number puts a 0 before its digits: over 5 it
    // makes 05, which is -5, and two over K make 000, the dyad zero. The bits 01 are a plus sign
    // and a 1, with the closing K adding 2, which gives 3.
    const Case cases[] = {
        {crclinit("2.5"), 2.5},
        {crclinit("abc"), 0.0},
        {crclinit(string("2\0005", 3)), 2.0},
        {crclinit(" -1e3x"), -1000.0},
        {Term("[2.5]"), 2.5},
        {Term("[2[p]5]"), 2.0},
        {Term("05"), -5.0},
        {Term("0"), 0.0},
        {Term("K"), 0.0},
        {bits("01"), 3.0},
        {bits("1", Term("5")), -5.0},
        {bits("11"), 0.0},
        {bits("1", Term("05")), -3.0},
        {Term("123456789012345678901234567890"), 123456789012345678901234567890.0},
        {Term("0001"), 0.5},
        {Term("001"), -1.0},
        {truetree(realwrap(-2.75)), -2.75},
    };
    for (const Case& c : cases) EXPECT_EQ(realof(call("real", c.in)), c.out) << c.in.u();
    // Integers beyond the range of a double become infinity with the sign of the number, not Z.
    EXPECT_EQ(realof(call("real", Term(string(1000, '9')))), HUGE_VAL);
    EXPECT_EQ(realof(call("real", Term("0" + string(400, '7')))), -HUGE_VAL);
    // The bits of a word tree come back whole: the sign of zero, a NaN.
    for (uint64_t w : {uint64_t(1) << 63, uint64_t(0x7FF0000000000001)})
        EXPECT_EQ(trueword(call("real", truetree(truemake(w)))), w);
    // The undefined dyad becomes a NaN, which equals nothing, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(realof(call("real", Term("00")))));
    Term real = realwrap(1.25);
    EXPECT_EQ(call("real", real), real);
    expect({
        {"real", Term("5x"), "Z"},
        {"real", Term("(zz)2"), "Z"},
        {"real", lambda(), "Z"},
        {"real", Term("V")(Term("K"), Term("H")), "Z"},
    });
}

TEST(KindConversions, RankMeasures) {
    // An integer counts the digits of its written form, with the 0 of a negative one: 05 gives 2.
    // A bit list is measured as the number it stands for: 0101 is a plus sign, then 1 + 4, with 8
    // from the closing K, so 13 and two digits. A real gives 8 whatever its value, and a text
    // counts its brackets and escapes as written.
    expect({
        {"rank", crclinit("abc"), "3"},
        {"rank", crclinit(""), "0"},
        {"rank", crclinit(string(70, 'x')), "70"},
        {"rank", realwrap(1.0), "8"},
        {"rank", truenans(), "8"},
        {"rank", Term("123"), "3"},
        {"rank", Term("05"), "2"},
        {"rank", Term("0"), "1"},
        {"rank", Term("K"), "1"},
        {"rank", bits("0101"), "2"},
        {"rank", Term("0001"), "4"},
        {"rank", Term("[abc]"), "5"},
        {"rank", Term("[]"), "2"},
        {"rank", Term("[a[p]]"), "6"},
        {"rank", Term("5x"), "Z"},
        {"rank", bits("1", Term("x")), "Z"},
        {"rank", Term("(zz)"), "Z"},
        {"rank", lambda(), "Z"},
        {"rank", Term("Z"), "Z"},
    });
    // A data pair measures its two sides, the last item by its name.
    Term name = shotrght(Term("[abc]"));
    // The left side [ab] has 4 bytes; the last item adds the length of its name, not the one byte
    // it would take inside a text.
    EXPECT_EQ(call("rank", datapair("[abc]")).u(), std::to_string(4 + name.ulen()));
}

TEST(KindConversions, LordGivesCodesAndNumbers) {
    // A character of a text gives a signed code and a byte string an unsigned one, so 0xC8 is -56
    // in the first and 200 in the second. In a text a raw newline means 0 and a raw NUL means 10.
    // Reals become dyads, where negative zero and NaN both give the undefined 00. Over 05 a K cell
    // yields 005, again by putting a 0 in front.
    expect({
        {"lord", Term("[A]"), "65"},
        {"lord", Term("[[p]]"), "10"},
        {"lord", Term("[[q]]"), "91"},
        {"lord", Term("[[r]]"), "93"},
        {"lord", Term("[\xC8]"), "056"},
        {"lord", Term("[\n]"), "0"},
        {"lord", Term(string("[\0]", 3)), "10"},
        {"lord", datapair("[A]"), "65"},
        {"lord", crclinit("\xC8"), "200"},
        {"lord", crclinit(string(1, '\0')), "0"},
        {"lord", realwrap(1.0), "0000"},
        {"lord", realwrap(2.0), "0002"},
        {"lord", realwrap(0.5), "0001"},
        {"lord", realwrap(-1.0), "001"},
        {"lord", realwrap(-0.0), "00"},
        {"lord", realwrap(0.0), "000"},
        {"lord", truenans(), "00"},
        {"lord", bits("01"), "3"},
        {"lord", Term("5"), "5"},
        {"lord", Term("05"), "05"},
        {"lord", Term("K"), "0"},
        {"lord", bits("1", Term("5")), "05"},
        {"lord", bits("1", Term("05")), "005"},
        {"lord", bits("1", Term("0001")), "00001"},
        {"lord", Term("0002"), "0002"},
        // Z for what is no code and no number.
        {"lord", crclinit("ab"), "Z"},
        {"lord", crclinit(""), "Z"},
        {"lord", Term("[ab]"), "Z"},
        {"lord", Term("[]"), "Z"},
        {"lord", Term("[[x]]"), "Z"},
        {"lord", bits("1", Term("x")), "Z"},
        {"lord", Term("J")(Term("K"))(Term("J")(Term("Q"), Term("K"))), "Z"},
        {"lord", Term("5x"), "Z"},
        {"lord", lambda(), "Z"},
    });
}

TEST(KindConversions, LotsGivesBitLists) {
    struct Case {
        Term in;
        const char* out;
    };
    // For 5 the bits are 0 for plus, then 1 and 0, and the top 1 is the closing K, which gives
    // 010. For -5 a 1 stands before the bits of 5, so 1010. The text 0001 has three leading zeros
    // and so three 1s before the bits of 1.
    const Case cases[] = {
        {Term("5"), "010"},
        {Term("0"), ""},
        {Term("05"), "1010"},
        {Term("0001"), "1110"},
        {bits("01", Term("5")), "01010"},
        {crclinit(""), ""},
        {crclinit(string(1, '\0')), "0"},
        {crclinit("A"), "1100000"},
        {crclinit(string("\x01\0\0", 3)), "001"},
    };
    for (const Case& c : cases) EXPECT_EQ(bitsof(call("lots", c.in)), c.out) << c.in.u();
    // A real gives 64 cells, one per bit, with bit 0 first. The exponent field of 1.0 is 1023, ten
    // ones from bit 52 to bit 61.
    string one(64, '0');
    for (int i = 52; i <= 61; ++i) one[size_t(i)] = '1';
    EXPECT_EQ(bitsof(call("lots", realwrap(1.0))), one);
    EXPECT_EQ(bitsof(call("lots", realwrap(-0.0))), string(63, '0') + "1");
    // K is its own bit list; the cells of a list keep their head cells.
    Term k("K");
    EXPECT_EQ(call("lots", k), k);
    Term list = bits("10", Term("3"));
    Term out = call("lots", list);
    // Comparing nodes shows that the two leading cells keep their original (J bit) parts. Just the
    // tail 3 is expanded, to 01, so the whole list reads 1001.
    EXPECT_EQ(out.q(), list.q());
    EXPECT_EQ(out.r().q(), list.r().q());
    EXPECT_EQ(bitsof(out), "1001");
    EXPECT_EQ(call("lots", Term("[]")).u(), "[]");
    EXPECT_EQ(call("lots", Term("[abc]")).u(), shotlots(Term("[abc]")).u());
    expect({
        {"lots", Term("5x"), "Z"},
        {"lots", bits("10", Term("x")), "Z"},
        {"lots", Term("J")(Term("K"))(Term("J")(Term("Q"), Term("K"))), "Z"},
        {"lots", Term("(zz)"), "Z"},
        {"lots", lambda(), "Z"},
        {"lots", Term("H"), "Z"},
    });
}

TEST(KindConversions, RoundTrips) {
    // integer -> bit list -> integer, for short and long numbers of both
    // signs, and dyads.
    for (const string& n : {string("7"), string("01"), string(1000, '8'), "0" + string(999, '3'), string("00017")}) {
        // The numbers of a thousand digits cannot pass through a machine word, so this covers the
        // conversion of long numbers too.
        EXPECT_EQ(call("lord", call("lots", Term(n))).u(), n);
        EXPECT_EQ(call("rank", Term(n)).u(), std::to_string(n.size()));
    }
    // bytes -> integer (a bit list) -> its number -> bytes.
    for (const string& b : {string(""), string(1, '\0'), string("A"), string("hello\0\0", 7), string(300, '\xFF')}) {
        // Trailing NUL bytes and the difference between an empty string and a single NUL must
        // survive, so the number has to carry the length as well as the bytes.
        Term number = call("lord", call("lots", crclinit(b)));
        EXPECT_EQ(ordschar(number).u(), crclinit(b).u()) << b;
    }
    // real -> text -> real, within the six digits the text keeps.
    for (double x : {1.5, -2.25, 1e300, 3.0e-5}) {
        double back = realof(call("real", call("rows", realwrap(x))));
        // The text keeps one digit before the point and six after it, so rounding moves the value
        // by at most 5e-7 of its size, within the bound of 1e-6.
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-6);
    }
    // real -> bytes -> the same eight bytes.
    EXPECT_EQ(crclcstr(call("init", realwrap(-2.5))), realbyte(-2.5));
    // A byte -> text -> its code, for every byte.
    for (int c = 0; c < 256; ++c) {
        Term text = call("rows", ntgrleaf(c));
        // Bytes written as escapes come back as their plain codes, while the others come back
        // signed: 200 returns as -56. The way through init on the next check keeps the unsigned
        // code for all 256 values.
        int64_t want = c == 10 || c == 91 || c == 93 ? c : int8_t(uint8_t(c));
        EXPECT_EQ(call("lord", text).u(), ntgrleaf(want).u()) << c;
        EXPECT_EQ(call("lord", call("init", ntgrleaf(c))).u(), ntgrleaf(c).u()) << c;
    }
}

TEST(KindConversions, LongListsNeedNoDeepStack) {
    const size_t n = 1000000;
    Term list("K");
    // One cell in three holds K, so the number has a mixed pattern. A row that recursed once per
    // cell would need a million stack frames here.
    for (size_t i = 0; i < n; ++i) list = Term("J")(Term(i % 3 ? "H" : "K"), list);
    Term number = call("lord", list);
    EXPECT_EQ(call("rank", list).u(), call("rank", number).u());
    Term again = call("lots", number);
    size_t cells = 0;
    for (Term t = again; t.p(); t = t.r()) ++cells;
    // The count is exact because the top bit lies in the closing leaf K and adds no cell.
    EXPECT_EQ(cells, n);
    EXPECT_EQ(call("lord", again).u(), number.u());
}

}  // namespace

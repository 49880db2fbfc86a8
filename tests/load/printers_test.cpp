/*
 * Compares the two printers of terms: selfplay, the bounded display of a value, and selfprnt, the
 * full source form. Both share the layout of applications, but selfplay shows some leaves as ()
 * and cuts long output, while selfprnt writes them out. The tests go from small applications and
 * single leaves to length limits, shared graphs and terms a million levels deep. Terms are built
 * with the helpers ap and lf.
 */
#include "load/printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/values/cards.h"

namespace {

Term ap(Term f, Term x) { return f.apply(x); }
Term lf(std::string text) { return Term(std::move(text)); }

struct Case {
    const char* what;
    Term term;
    std::string play, prnt;
};

// An application is written tight, as in Ka or SKK, or as a parenthesised list with blanks.
// Arguments of one function are flattened into one list, so g a b gives (g a b), but an
// application used as an argument keeps its own group, so K (a b) gives (K (a b)).
TEST(Printers, LayoutOfApplications) {
    Term g("g"), a("a"), b("b"), K("K"), S("S");
    Term post = lf(std::string("(b)xy", 5));
    // The length is passed because the text holds NUL bytes; without it the string would end at
    // the first one.
    Term real = lf(std::string(" \0\0\0\0\0\0\xF0?", 9));
    std::vector<Case> cases = {
        {"K a", ap(K, a), "Ka", "Ka"},
        {"K a b", ap(ap(K, a), b), "(Ka b)", "(Ka b)"},
        {"S K", ap(S, K), "SK", "SK"},
        {"S K K", ap(ap(S, K), K), "SKK", "SKK"},
        {"g a", ap(g, a), "(g a)", "(g a)"},
        {"g a b", ap(ap(g, a), b), "(g a b)", "(g a b)"},
        {"g a b K", ap(ap(ap(g, a), b), K), "(g a b K)", "(g a b K)"},
        {"K (a b)", ap(K, ap(a, b)), "(K (a b))", "(K (a b))"},
        {"K (K K)", ap(K, ap(K, K)), "(K KK)", "(K KK)"},
        {"K 5", ap(K, lf("5")), "K5", "K5"},
        {"+ 5", ap(lf("+"), lf("5")), "+5", "+5"},
        {"K _x", ap(K, lf("_x")), "K_x", "K_x"},
        {"K high", ap(K, lf("\x80")), "(K ())", "K\x80"},
        {"K text", ap(K, lf("[hi]")), "(K [hi])", "(K [hi])"},
        {"5 a", ap(lf("5"), a), "(5 a)", "(5 a)"},
        {"post g", ap(post, g), "(() g)", "(() g)"},
        {"post g a", ap(ap(post, g), a), "(() g a)", "(() g a)"},
        {"g post", ap(g, post), "(g ())", "(g ())"},
        {"g real", ap(g, real), "(g ())", "(g ())"},
        {"(g a)(g a) shared", ap(ap(g, a), ap(g, a)), "(g a (g a))", "(g a (g a))"},
        {"(K a)(K a)", ap(ap(K, a), ap(K, a)), "(Ka Ka)", "(Ka Ka)"},
        {"K a applied to b c", ap(ap(ap(K, a), b), lf("c")), "(Ka b c)", "(Ka b c)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(selfplay(c.term), c.play) << c.what;
        EXPECT_EQ(selfprnt(c.term), c.prnt) << c.what;
    }
    // One term serves as both function and argument here, and it is still written out in both
    // places, just like two equal terms built apart.
    Term shared = ap(g, a);
    EXPECT_EQ(selfprnt(ap(shared, shared)), "(g a (g a))");
}

TEST(Printers, Leaves) {
    struct LeafCase {
        std::string text, play, prnt;
    };
    std::vector<LeafCase> cases = {
        {"[hi]", "[hi]", "[hi]"},
        {"05", "05", "05"},
        {"plus", "plus", "plus"},
        {"+", "+", "+"},
        {"", "()", "()"},
        {std::string(" \0\0\0\0\0\0\xF0?", 9), "()", "()"},
        {std::string("(_)\0", 4), "()", "()"},
        {")x", "()", "()"},
        {"]x", "()", "()"},
        {"\x01x", "()", "\x01x"},
        {"\x7F", "()", "\x7F"},
        {"\xC3\xA9", "()", "\xC3\xA9"},
        // The source form swaps NUL and newline.
        {std::string("[a\nb\0]", 6), "", std::string("[a\0b\n]", 6)},
    };
    Card& card = cardbook();
    // The expected display depends on the card book, so the play field left empty in the table is
    // filled in before the loop runs.
    cases.back().play = "[a" + card.at(std::string(1, '\0')) + "b]";
    for (const LeafCase& c : cases) {
        EXPECT_EQ(selfplay(lf(c.text)), c.play) << c.text;
        EXPECT_EQ(selfprnt(lf(c.text)), c.prnt) << c.text;
    }
}

TEST(Printers, ValueDisplayCapsTexts) {
    Card& card = cardbook();
    std::string tab = card.at("\t");
    // The brackets count toward the limit: 997 letters make 999 bytes and are shown, while 998
    // make 1000 and turn the whole text into (), with no partial text.
    std::string full = "[" + std::string(997, 'x') + "]";
    EXPECT_EQ(selfplay(lf(full)), full);
    std::string over = "[" + std::string(998, 'x') + "]";
    EXPECT_EQ(selfplay(lf(over)), "()");
    EXPECT_EQ(selfprnt(lf(over)), over);

    // A tab shows as its name; the names count toward the cap.
    for (size_t size : {size_t(900), size_t(990)}) {
        std::string text = "[" + std::string(size - 3, 'y') + "\t]";
        std::string shown = "[" + std::string(size - 3, 'y') + tab + "]";
        // The raw text is size bytes long and the tab's name replaces one of them. At 990 the
        // shown text is 989 bytes plus the name, so it fits if the name has at most 10 bytes.
        EXPECT_EQ(selfplay(lf(text)), shown.size() <= 999 ? shown : "()") << size;
        EXPECT_EQ(selfprnt(lf(text)), text);
    }
    std::string tabs = "[" + std::string(100, '\t') + "]";
    // The raw text has just 102 bytes, so it is the length after naming the tabs that passes the
    // limit.
    EXPECT_EQ(selfplay(lf(tabs)), "()");
    // A capped text inside an application is one "()" item.
    EXPECT_EQ(selfplay(ap(Term("g"), lf(over))), "(g ())");
    EXPECT_EQ(selfplay(ap(Term("K"), lf(over))), "(K ())");
}

// A shared graph whose layout doubles at every level: the value display is
// exact while it fits and then cut, always a prefix of the whole layout.
TEST(Printers, ValueDisplayIsBounded) {
    Term t = ap(lf("g"), lf("a"));
    std::string whole = selfprnt(t);
    // A layout of L bytes grows to 2L+1 at each step, from 5 to 11 and so on, so the loop ends
    // soon after a few exact comparisons.
    while (whole.size() <= playmost) {
        EXPECT_EQ(selfplay(t), whole);
        t = ap(t, t);
        whole = selfprnt(t);
    }
    std::string cut = selfplay(t);
    EXPECT_EQ(cut, whole.substr(0, playmost) + playcut);
    for (int i = 0; i < 40; ++i) t = ap(t, t);
    // Applying t to itself keeps the layout of t up to its last parenthesis, so the first playmost
    // bytes stay the same. The full layout is now more than 2^40 times longer, so selfprnt cannot
    // be used to check it.
    EXPECT_EQ(selfplay(t), cut);
}

TEST(Printers, ItemBytes) {
    std::string yes, no;
    for (int c = 0; c < 256; ++c) (bothword(static_cast<unsigned char>(c)) ? yes : no) += char(c);
    std::string expectno;
    expectno += '\0';
    for (int c = 32; c < 127; ++c) {
        bool item = (c >= 'A' && c <= 'Z') || std::string("{,}~!@#$%^&*<>-|+/=\\.`'\":;?").find(char(c)) != std::string::npos;
        if (!item) expectno += char(c);
    }
    // Both strings were filled in ascending byte order, so plain equality compares the sets.
    // Outside printable ASCII, NUL is the one byte refused; among printable bytes, lowercase
    // letters, digits, blank, underscore, round and square brackets are.
    EXPECT_EQ(no, expectno);
    EXPECT_EQ(yes.size(), 256 - expectno.size());
}

TEST(Printers, DeepTermsNeedNoStack) {
    constexpr int cells = 1000000;
    Term list("K");
    Term cell = ap(Term("J"), Term("K"));
    // This term nests in its arguments and the spine below nests in its functions, so a printer
    // that recursed on either side would go a million calls deep.
    for (int i = 0; i < cells; ++i) list = ap(cell, list);
    std::string text = selfprnt(list);
    // Every cell but the innermost is "(JK " ... ")"; the innermost is "JKK".
    EXPECT_EQ(text.size(), size_t(cells - 1) * 5 + 3);
    EXPECT_EQ(text.substr(0, 12), "(JK (JK (JK ");
    EXPECT_EQ(text.substr(text.size() - 3), ")))");

    Term spine("g");
    for (int i = 0; i < cells; ++i) spine = ap(spine, Term("a"));
    std::string flat = selfprnt(spine);
    // The million arguments take two bytes each, and (g with the closing parenthesis adds three.
    EXPECT_EQ(flat.size(), size_t(cells) * 2 + 3);
    EXPECT_EQ(flat.substr(0, 7), "(g a a ");
    EXPECT_EQ(flat.substr(flat.size() - 5), " a a)");
    // Two bytes a cell pass the value display's bound.
    EXPECT_TRUE(selfplay(spine) == flat.substr(0, playmost) + playcut);
}

}  // namespace

/*
 * Checks the readers of list values, which are held either as one leaf of bracket text or as pairs
 * of smaller values. Each case builds a Term from a text or with pair, applies a reader, and
 * compares the answer with a literal text, a number or a cell list. Since a pair has to read like
 * the text it flattens to, several tables hold the same list in both forms. Cell lists are checked
 * through selftwin, often against listcells, which builds the expected list by plain recursion.
 * Malformed, very deep and heavily shared values have tests of their own.
 */
#include "text/data.h"

#include <gtest/gtest.h>

#include "numbers/naturals.h"
#include "numbers/pairing.h"
#include "term/shapes.h"
#include "tests/term/builders.h"
#include "tests/term/fixture.h"
#include "tests/text/helpers.h"
#include "text/cards.h"

namespace {

using fixture::show;

// The key is a string of length one, so byte 0 can be looked up like the others.
std::string name(char c) { return cardbook().at(std::string(1, c)); }
// Pointer and size are passed together so that a leaf with a zero byte inside is shown whole. A
// pair gives a fixed marker, so a test that expects a leaf fails with a readable message.
std::string text(const Term& t) { return t.o() ? std::string(nodetext(t.n), nodesize(t.n)) : "(pair)"; }
std::string flat(const Term& t) { return text(shotflat(t)); }

TEST(Data, KindTests) {
    EXPECT_FALSE(shotsane(Term("K")));
    // The opening bracket is enough here: a text that never closes still counts as a list.
    EXPECT_TRUE(shotsane(Term("[x")));
    EXPECT_TRUE(shotsane(pair(Term("[a]"), Term("[b]"))));
    EXPECT_FALSE(shotsane(pair(Term("[a]"), Term("K"))));
    EXPECT_FALSE(shotsane(pair(Term("ab"), Term("[b]"))));
    EXPECT_TRUE(strdsane(Term("[]")));
    EXPECT_TRUE(shotleaf(Term("[]")));
    // A pair holds at least one item, its right side, so two empty lists paired are not an empty
    // list.
    EXPECT_FALSE(shotleaf(pair(Term("[]"), Term("[]"))));
    EXPECT_FALSE(shotleaf(Term("[a]")));
    EXPECT_TRUE(shotnull(Term("[]")));
    EXPECT_FALSE(shotnull(Term("K")));
    EXPECT_TRUE(shotsure(Term("[a]")));
    // The second argument is a regular expression matched against the failed assertion's text,
    // which is why its parentheses are escaped.
    EXPECT_DEATH(shotleaf(Term("K")), "shotsane\\(p\\)");
    EXPECT_DEATH(strdchar(Term("K")), "strdsane\\(p\\)");
    EXPECT_DEATH(shotleft(Term("[]")), "!shotleaf\\(p\\)");
    EXPECT_DEATH(shotrght(Term("[]")), "!shotleaf\\(p\\)");
}

// shotleft gives the list without its last item and shotrght gives that item, so "[ab[cd]]" splits
// into "[ab]" and "[cd]".
TEST(Data, InitAndLastItem) {
    struct Case {
        const char* list;
        const char* init;
        // A last item that is a plain character comes back as its cardbook text, not as the single
        // byte, and a raw newline comes back as the text of byte 0.
        std::string last;
    } cases[] = {
        {"[abc]", "[ab]", name('c')}, {"[ab[cd]]", "[ab]", "[cd]"}, {"[a]", "[]", name('a')},
        {"[[x]]", "[]", "[x]"},       {"[a[p]]", "[a]", "[p]"},      {"[a\n]", "[a]", name('\0')},
        {"[(]", "[]", name('(')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(shotleft(Term(c.list))), c.init) << c.list;
        EXPECT_EQ(text(shotrght(Term(c.list))), c.last) << c.list;
    }
    Term l("[a]"), r("[b]");
    Term p = pair(l, r);
    EXPECT_EQ(shotleft(p), l);
    EXPECT_EQ(shotrght(p), r);
}

TEST(Data, FlatTextsAndSizes) {
    struct Case {
        Term value;
        const char* flat;
        // rank adds up the sizes of the leaves, so a character paired on as its name counts with
        // the full name: "[a]" with name('b') has rank 3 plus that name's size, though it flattens
        // to the 4 bytes of "[ab]". span counts top-level items only, so "[a[bc]d]" has span 3.
        int64_t rank, span;
    } cases[] = {
        {Term("[]"), "[]", 2, 0},
        {Term("[ab]"), "[ab]", 4, 2},
        {Term("[a[bc]d]"), "[a[bc]d]", 8, 3},
        {Term("[g(x)]"), "[g(x)]", 6, 4},
        {Term("[(]"), "[(]", 3, 1},
        {pair(Term("[a]"), Term("[b]")), "[a[b]]", 6, 2},
        {pair(Term("[a]"), Term(name('b'))), "[ab]", 3 + int64_t(name('b').size()), 2},
        {pair(Term("[a]"), Term("[xy]")), "[a[xy]]", 7, 2},
        {pair(Term("[]"), Term("[]")), "[[]]", 4, 1},
        {Term("[a[p]b[[q]c]]"), "[a[p]b[[q]c]]", 13, 4},
        {pair(Term("[a[p]]"), Term("[[q]c]")), "[a[p][[q]c]]", 12, 3},
        {pair(Term("[ab]"), Term("[c]")), "[ab[c]]", 7, 3},
        {pair(pair(Term("[]"), Term(name('x'))), pair(Term("[y]"), Term(name('z')))), "[x[yz]]", 0, 2},
    };
    for (Case& c : cases) {
        EXPECT_EQ(flat(c.value), c.flat) << c.flat;
        // Rank 0 in the table marks a case whose rank is not checked.
        if (c.rank) {
            EXPECT_EQ(shotrank(c.value), c.rank) << c.flat;
        }
        EXPECT_EQ(shotspan(c.value), c.span) << c.flat;
    }
    EXPECT_EQ(shotbody(Term("[a[p]]")), "a[p]");
    EXPECT_EQ(shotbody(pair(Term("[a]"), Term(name('b')))), "ab");
    // The zero byte in the middle must survive, so both sides are built with explicit sizes and
    // not from C strings.
    EXPECT_EQ(text(shothull(bytes({'a', 0, 'b'}))), "[" + bytes({'a', 0, 'b'}) + "]");
    // A leaf is flat already, so shotflat has to give back a term equal to its argument.
    Term leaf("[xy]");
    EXPECT_EQ(shotflat(leaf), leaf);
}

// A value that pairs a value with itself, 100 times over, holds 2^100 items
// in 101 nodes: its size is measured once a node, exactly past 64 bits, and
// a value compares with itself without being flattened. Its cell list shares
// what the value shares.
TEST(Data, WalksOverSharedValuesFollowTheNodes) {
    Term x("[ab]");
    for (int i = 0; i < 100; ++i) x = pair(x, x);
    // The true size does not fit in 64 bits, so shotrank stops at INT64_MAX while shotwide gives
    // the exact number in decimal.
    EXPECT_EQ(shotrank(x), INT64_MAX);
    EXPECT_EQ(shotwide(x).u(), "5070602400912917605986812821504");  // 4 * 2^100
    // Where the size does fit, both functions agree: 4 + 3 + 3 = 10.
    Term small = pair(pair(Term("[ab]"), Term("[c]")), Term("[c]"));
    EXPECT_EQ(shotwide(small).u(), std::to_string(shotrank(small)));
    EXPECT_TRUE(shotsame(x, x));
    EXPECT_FALSE(shotless(x, x));
    EXPECT_TRUE(shotgteq(x, x));
    EXPECT_TRUE(shotsame(Term("[ab]"), Term("[ab]")));
    EXPECT_FALSE(shotsame(Term("[ab]"), Term("[ac]")));
    Term cells = shotjays(x);
    // In a cell list ((J rest) item), q().r() is the rest and r() the item. Both come from the
    // same half of x, so they must be equal.
    EXPECT_EQ(cells.q().r(), cells.r());
}

TEST(Data, SizeIsCachedInTheHeader) {
    // A leaf too long for the creation-time cache makes its pair unmeasured
    // until the first size query.
    std::string big = "[" + std::string(70000, 'a') + "]";
    Term p = pair(Term(big), Term("[b]"));
    EXPECT_TRUE(shotsane(p));
    // A stored value below 2 means the size is not measured yet, and the shotsane call before it
    // has not changed that.
    EXPECT_LT(nodegets(p.n), 2u);
    // The long leaf has 70002 bytes and "[b]" has 3. Asking for the sum also stores it in the
    // header, which the next line reads.
    EXPECT_EQ(shotrank(p), 70005);
    EXPECT_EQ(nodegets(p.n), 70005u);
    Term q = pair(Term("[a]"), Term("[bc]"));
    EXPECT_TRUE(shotsane(q));
    // With short leaves the size 3 + 4 = 7 is in the header although shotrank was not called.
    EXPECT_EQ(nodegets(q.n), 7u);
}

// The cases agree with comparing flattened texts byte by byte as unsigned values: byte 128 sorts
// after 127, and "[a]" comes before "[ab]" because ']' is 93 and 'b' is 98. A pair and a leaf with
// the same flat text count as equal.
TEST(Data, Order) {
    struct Case {
        Term a, b;
        bool less;
    } cases[] = {
        {Term("[ab]"), Term("[b]"), true},
        {Term("[b]"), Term("[ab]"), false},
        {Term("[a]"), Term("[a]"), false},
        {Term("[]"), Term("[a]"), true},
        {Term("[a]"), Term("[ab]"), true},
        {Term("[" + bytes({128}) + "]"), Term("[" + bytes({127}) + "]"), false},
        {pair(Term("[a]"), Term(name('b'))), Term("[ab]"), false},
        {pair(Term("[a]"), Term(name('b'))), Term("[ac]"), true},
    };
    for (Case& c : cases) {
        EXPECT_EQ(shotless(c.a, c.b), c.less) << flat(c.a) << " " << flat(c.b);
        // shotgteq has to be the exact opposite of shotless, for equal values too.
        EXPECT_EQ(shotgteq(c.a, c.b), !c.less) << flat(c.a) << " " << flat(c.b);
    }
}

TEST(Data, ReverseAndReplace) {
    // Only top-level items change places. A group moves as a whole, so "[cd]" keeps its inner
    // order.
    EXPECT_EQ(text(shotroll(Term("[ab[cd]]"))), "[[cd]ba]");
    EXPECT_EQ(text(shotroll(Term("[]"))), "[]");
    EXPECT_EQ(text(shotroll(pair(Term("[a]"), Term(name('b'))))), "[ba]");
    EXPECT_EQ(text(shotroll(Term("[a[p][[x]y]]"))), "[[[x]y][p]a]");

    Term abc("[abc]");
    Term x("[z]");
    struct Case {
        // Indexes count from 0 at the left or from -1 at the right, so three items accept -3 to 2.
        // Anything outside that gives the leaf "Z".
        int64_t at;
        const char* flat;
    } cases[] = {{0, "[[z]bc]"}, {1, "[a[z]c]"}, {2, "[ab[z]]"}, {-1, "[ab[z]]"}, {-2, "[a[z]c]"}, {-3, "[[z]bc]"}};
    for (const Case& c : cases) EXPECT_EQ(flat(shotwith(c.at, x, abc)), c.flat) << c.at;
    // Replacing the last item of a leaf yields a pair: the list before it on the left and the new
    // item itself on the right, not a rewritten text.
    Term last = shotwith(-1, x, abc);
    ASSERT_TRUE(last.p());
    EXPECT_EQ(text(last.q()), "[ab]");
    EXPECT_EQ(last.r(), x);
    // INT64_MIN is in the list because it has no positive counterpart, so code that negates the
    // index would overflow on it.
    for (int64_t at : {int64_t(3), int64_t(-4), int64_t(100), INT64_MIN}) EXPECT_EQ(text(shotwith(at, x, abc)), "Z") << at;
    EXPECT_EQ(text(shotwith(0, x, Term("[]"))), "Z");
    // Through pairs: the kept items are shared.
    Term c(name('c'));
    Term chain = pair(pair(Term("[a]"), Term("[b]")), c);
    EXPECT_EQ(flat(shotwith(0, x, chain)), "[[z][b]c]");
    EXPECT_EQ(flat(shotwith(1, x, chain)), "[a[z]c]");
    EXPECT_EQ(shotwith(1, x, chain).r(), c);
    // Groups and escapes are items like any other.
    Term nested("[a[p][[q]c]]");
    EXPECT_EQ(flat(shotwith(1, x, nested)), "[a[z][[q]c]]");
    EXPECT_EQ(flat(shotwith(-1, x, nested)), "[a[p][z]]");
    EXPECT_EQ(text(shotwith(-1, x, nested).q()), "[a[p]]");
}

TEST(Data, CellLists) {
    EXPECT_EQ(show(shotjays(Term("[]"))), "K");
    EXPECT_EQ(show(shotjays(Term("[[]]"))), "(J K K)");
    EXPECT_EQ(show(shotjays(pair(Term("[]"), Term("[]")))), "(J K K)");
    // The items are "[]" and "[[]]". The first alone makes (J K K), which becomes the rest, and
    // the second is itself a list of one empty list, hence (J (J K K) (J K K)).
    EXPECT_EQ(show(shotjays(Term("[[][[]]]"))), "(J (J K K) (J K K))");
    Term ab = shotjays(Term("[ab]"));
    // A character is never a leaf of the cell list. It is replaced by the whole cell list of its
    // name.
    EXPECT_EQ(show(ab), "(J (J K " + show(listcells(name('a'))) + ") " + show(listcells(name('b'))) + ")");
    auto named = [](char c) { return show(listcells(name(c))); };
    EXPECT_EQ(show(shotjays(Term("[abc]"))), "(J (J (J K " + named('a') + ") " + named('b') + ") " + named('c') + ")");
    for (const char* t : {"[ab]", "[a[p][q]b]", "[[[x]]y[]]", "[ g(x){}]"})
        EXPECT_TRUE(selftwin(shotjays(Term(t)), listcells(t))) << t;
    // A pair and the text it flattens to have the same cells.
    Term p = pair(pair(Term("[a]"), Term("[xy]")), Term(name('c')));
    EXPECT_TRUE(selftwin(shotjays(p), listcells("[a[xy]c]")));
    // A raw newline item stands for byte 0.
    EXPECT_TRUE(selftwin(shotjays(Term("[\n]")), shotjays(Term(std::string("[\0]", 3)))));
}

TEST(Data, NormalForm) {
    Term ab("[ab]");
    EXPECT_EQ(shotlots(ab), ab);
    Term nested = shotlots(Term("[a[xy]]"));
    ASSERT_TRUE(nested.p());
    EXPECT_EQ(text(nested.q()), "[a]");
    EXPECT_EQ(text(nested.r()), "[xy]");
    Term empty("[]");
    Term e = shotlots(empty);
    EXPECT_EQ(text(e), "[]");
    // The result reads "[]" like the argument but must not compare equal to it, so == tells apart
    // terms whose texts agree.
    EXPECT_NE(e, empty);
    // Groups at the end of a list are split off into pairs, inside groups as well, until a plain
    // character is met. "[a[x][]]" becomes ([a] [x] []), while "[a[x]b]" ends in a character and
    // stays one leaf. A character paired on as its name is joined back into the text.
    struct Case {
        Term value;
        const char* shown;
    } cases[] = {
        {Term("[[x]]"), "([] [x])"},
        {Term("[a[x][]]"), "([a] [x] [])"},
        {Term("[a[x]b]"), "[a[x]b]"},
        {Term("[[a[[x]]]]"), "([] ([a] ([] [x])))"},
        {pair(Term("[a]"), Term(name('b'))), "[ab]"},
        {pair(Term("[a]"), Term("[xy]")), "([a] [xy])"},
        {pair(pair(Term("[a[u]]"), Term("[xy]")), Term("[[z]]")), "([a] [u] [xy] ([] [z]))"},
    };
    for (Case& c : cases) EXPECT_EQ(show(shotlots(c.value)), c.shown) << c.shown;
    // A group that spells a character's name counts as that character.
    Term named("[a" + name('b') + "]");
    // So the group at the end is not split off, and the argument itself comes back.
    EXPECT_EQ(shotlots(named), named);
}

TEST(Data, FirstCharacter) {
    struct Case {
        // In a leading group, p, q and r are escapes for newline and the two brackets, which
        // written raw would read as byte 0 or as structure. The group's first character decides,
        // so "[[pq]]" still gives a newline. An empty list or other leading group in the table
        // gives '!'.
        const char* text;
        unsigned char c;
    } cases[] = {{"[x]", 'x'}, {"[[p]]", '\n'}, {"[[q]]", '['}, {"[[r]]", ']'}, {"[]", '!'},
                 {"[[s]]", '!'}, {"[xy]", 'x'},  {"[[]]", '!'},  {"[[pq]]", '\n'}};
    for (const Case& c : cases) EXPECT_EQ(strdchar(Term(c.text)), c.c) << c.text;
    // The left side is empty, so the first item of the whole list is the character on the right.
    EXPECT_EQ(strdchar(pair(Term("[]"), Term(name('y')))), 'y');
}

TEST(Data, PairingCodes) {
    EXPECT_EQ(shotnumb(Term("[]")).u(), "0");
    EXPECT_EQ(shotnumb(Term("[[]]")).u(), "1");
    for (uint64_t n : {0, 1, 2, 3, 7, 100, 676, 12345}) {
        // The eight bytes are taken as they lie in memory, lowest first on a little-endian
        // machine, high zero bytes included.
        BigNatural v = strntrim(std::string(reinterpret_cast<const char*>(&n), 8));
        // Turning a number into a tree and back must give the same number. The result goes through
        // strntrim as v did, so both are compared in the same form.
        EXPECT_EQ(strntrim(shottwin(twostree(v))), v) << n;
    }
    // A character stands for its name's tree.
    EXPECT_EQ(shottwin(Term("[a]")), shottwin(Term("[" + name('a') + "]")));
}

// Leaves a program can build that are cut short or unbalanced: every reader
// answers within the text, as the items that can be read from it.
TEST(Data, MalformedTexts) {
    struct Case {
        std::string text;
        bool empty;
        // Counts the items that can be read before the text ends or its outer list closes: "[a[b"
        // has 2, the a and the open group, and "[a]xy" has 1.
        int64_t span;
        std::string lastinit;  // shotleft's text, for a list with items
        std::string cellsof;   // the well-formed text with the same cells
    } cases[] = {
        {"[", true, 0, "", "[]"},
        {"[ab", false, 2, "[a]", "[ab]"},
        {"[a[b", false, 2, "[a]", "[a[b]]"},
        {"[[", false, 1, "[]", "[[]]"},
        {"[a]]]", false, 1, "[]", "[a]"},
        {"[a]xy", false, 1, "[]", "[a]"},
        {"[]]", true, 0, "", "[]"},
        {"[]junk", true, 0, "", "[]"},
        {std::string("[a\0b]", 5), false, 3, std::string("[a\0]", 4), ""},
    };
    for (const Case& c : cases) {
        Term t(c.text);
        ASSERT_TRUE(shotsane(t)) << c.text;
        EXPECT_EQ(shotleaf(t), c.empty) << c.text;
        EXPECT_EQ(shotspan(t), c.span) << c.text;
        // The size counts each byte of the leaf, even those after the list has closed, so "[a]]]"
        // has rank 5 and span 1.
        EXPECT_EQ(shotrank(t), int64_t(c.text.size())) << c.text;
        EXPECT_EQ(flat(t), c.text);
        if (!c.empty) {
            EXPECT_EQ(text(shotleft(t)), c.lastinit) << c.text;
            EXPECT_TRUE(shotsane(shotrght(t))) << c.text;
        }
        // An empty cellsof means that no cell list is compared, as in the row with a zero byte.
        if (!c.cellsof.empty()) {
            EXPECT_TRUE(selftwin(shotjays(t), shotjays(Term(c.cellsof)))) << c.text;
        }
        // None of these stops.
        shotbody(t);
        shotroll(t);
        shotlots(t);
        strdchar(t);
        shotless(t, Term("[a]"));
        shotwith(0, Term("[z]"), t);
        shotwith(-1, Term("[z]"), t);
        flat(pair(t, t));
        shotjays(pair(t, t));
    }
    EXPECT_EQ(shotbody(Term("[")), "");
    // With nothing after the bracket the answer is 0, not the '!' that a closed empty list gives.
    EXPECT_EQ(strdchar(Term("[")), 0);
    EXPECT_EQ(strdchar(Term("[[")), '!');
    // The items a and "[b" change places with the open group copied as it stands, so '[', "[b",
    // 'a' and ']' make "[[ba]".
    EXPECT_EQ(text(shotroll(Term("[a[b"))), "[[ba]");
    EXPECT_EQ(text(shotlots(Term("["))), "[]");
}

TEST(Data, DeepAndLongValues) {
    // At this depth a walk that used one call frame per level could run out of stack.
    const size_t n = 200000;
    std::string deep = std::string(n, '[') + std::string(n, ']');
    Term d(deep);
    Term j = shotjays(d);
    EXPECT_EQ(shotspan(d), 1);
    EXPECT_EQ(shotlots(d).p(), true);
    // Working outwards, "[[]]" has the code 1, and each further pair of brackets joins an empty
    // first part with the code so far, here twice.
    EXPECT_EQ(shottwin(Term("[[[[]]]]")), twospair("", twospair("", BigNatural("\x01"))));
    Term chain("[]");
    for (size_t i = 0; i < n; ++i) chain = pair(chain, Term(i % 2 ? "[x]" : name('a')));
    EXPECT_EQ(shotspan(chain), int64_t(n));
    // Two rounds add one "[x]" of 3 bytes and one full name, on top of the 2 bytes of the starting
    // "[]".
    EXPECT_EQ(shotrank(chain), int64_t(2 + (n / 2) * (3 + name('a').size())));
    std::string f = flat(chain);
    // In flat form the name shrinks to the single byte a, so two rounds add 4 bytes: 2 + 100000 *
    // 4 = 400002.
    EXPECT_EQ(f.size(), 2 + n / 2 * 4);
    EXPECT_EQ(f.substr(0, 6), "[a[x]a");
    EXPECT_TRUE(selftwin(shotjays(chain), shotjays(Term(f))));
    EXPECT_FALSE(shotless(chain, Term(f)));
    EXPECT_EQ(flat(shotwith(0, Term("[z]"), chain)).substr(0, 6), "[[z][x");
    Term right("[]");
    // Here the depth grows to the right, so each round adds a level of nesting and two brackets,
    // not another top-level item.
    for (size_t i = 0; i < n; ++i) right = pair(Term("[]"), right);
    EXPECT_EQ(flat(right), std::string(n + 1, '[') + std::string(n + 1, ']'));
    EXPECT_EQ(shotrank(right), int64_t(2 * n + 2));
    shotjays(right);
    shotlots(right);
}

}  // namespace

#include "text/values/data.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "numbers/naturals.h"
#include "numbers/pairing.h"
#include "term/graph/shapes.h"
#include "tests/term/builders.h"
#include "tests/term/fixture.h"
#include "tests/text/helpers.h"
#include "text/values/cards.h"

namespace {

using fixture::show;

std::string name(char c) { return cardbook().at(std::string(1, c)); }
std::string text(const Term& t) { return t.o() ? std::string(nodetext(t.n), nodesize(t.n)) : "(pair)"; }
std::string flat(const Term& t) { return text(shotflat(t)); }

TEST(Data, KindTests) {
    EXPECT_FALSE(shotsane(Term("K")));
    EXPECT_TRUE(shotsane(Term("[x")));
    EXPECT_TRUE(shotsane(pair(Term("[a]"), Term("[b]"))));
    EXPECT_FALSE(shotsane(pair(Term("[a]"), Term("K"))));
    EXPECT_FALSE(shotsane(pair(Term("ab"), Term("[b]"))));
    EXPECT_TRUE(strdsane(Term("[]")));
    EXPECT_TRUE(shotleaf(Term("[]")));
    EXPECT_FALSE(shotleaf(pair(Term("[]"), Term("[]"))));
    EXPECT_FALSE(shotleaf(Term("[a]")));
    EXPECT_TRUE(shotnull(Term("[]")));
    EXPECT_FALSE(shotnull(Term("K")));
    EXPECT_TRUE(shotsure(Term("[a]")));
    EXPECT_DEATH(shotleaf(Term("K")), "shotsane\\(p\\)");
    EXPECT_DEATH(strdchar(Term("K")), "strdsane\\(p\\)");
    EXPECT_DEATH(shotleft(Term("[]")), "!shotleaf\\(p\\)");
    EXPECT_DEATH(shotrght(Term("[]")), "!shotleaf\\(p\\)");
}

TEST(Data, InitAndLastItem) {
    struct Case {
        const char* list;
        const char* init;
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
        if (c.rank) {
            EXPECT_EQ(shotrank(c.value), c.rank) << c.flat;
        }
        EXPECT_EQ(shotspan(c.value), c.span) << c.flat;
    }
    EXPECT_EQ(shotbody(Term("[a[p]]")), "a[p]");
    EXPECT_EQ(shotbody(pair(Term("[a]"), Term(name('b')))), "ab");
    EXPECT_EQ(text(shothull(bytes({'a', 0, 'b'}))), "[" + bytes({'a', 0, 'b'}) + "]");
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
    EXPECT_EQ(shotrank(x), INT64_MAX);
    EXPECT_EQ(shotwide(x).u(), "5070602400912917605986812821504");  // 4 * 2^100
    Term small = pair(pair(Term("[ab]"), Term("[c]")), Term("[c]"));
    EXPECT_EQ(shotwide(small).u(), std::to_string(shotrank(small)));
    EXPECT_TRUE(shotsame(x, x));
    EXPECT_FALSE(shotless(x, x));
    EXPECT_TRUE(shotgteq(x, x));
    EXPECT_TRUE(shotsame(Term("[ab]"), Term("[ab]")));
    EXPECT_FALSE(shotsame(Term("[ab]"), Term("[ac]")));
    Term cells = shotjays(x);
    EXPECT_EQ(cells.q().r(), cells.r());
}

TEST(Data, SizeIsCachedInTheHeader) {
    // A leaf too long for the creation-time cache makes its pair unmeasured
    // until the first size query.
    std::string big = "[" + std::string(70000, 'a') + "]";
    Term p = pair(Term(big), Term("[b]"));
    EXPECT_TRUE(shotsane(p));
    EXPECT_LT(nodegets(p.n), 2u);
    EXPECT_EQ(shotrank(p), 70005);
    EXPECT_EQ(nodegets(p.n), 70005u);
    Term q = pair(Term("[a]"), Term("[bc]"));
    EXPECT_TRUE(shotsane(q));
    EXPECT_EQ(nodegets(q.n), 7u);
}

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
        EXPECT_EQ(shotgteq(c.a, c.b), !c.less) << flat(c.a) << " " << flat(c.b);
    }
}

// The order of two values as their flattened bodies compare, -1, 0 or 1.
int flattened(const Term& a, const Term& b) {
    int c = shotbody(a).compare(shotbody(b));
    return (c > 0) - (c < 0);
}

int order(const Term& a, const Term& b) {
    bool less = shotless(a, b), same = shotsame(a, b);
    EXPECT_EQ(shotgteq(a, b), !less);
    EXPECT_FALSE(less && same);
    return same ? 0 : less ? -1 : 1;
}

// A value that pairs a value with itself n times.
Term doubled(Term x, int n) {
    for (int i = 0; i < n; ++i) x = pair(x, x);
    return x;
}

// Values whose two graphs split their texts at the same places or at
// different ones: the order read from the graphs is the order of the
// flattened bodies, and so is the order the other way round.
TEST(Data, OrderOfValuesOfEveryShape) {
    Term b(name('b'));
    // A pair whose flat text spells a character's name stands for that
    // character as a last item: names run from 12 bytes (byte 16) to 24 (0).
    auto spelt = [](char c) {
        Term named(name(c));
        return pair(shotleft(named), shotrght(named));
    };
    Term abab = pair(Term("[ab]"), Term("[ab]"));
    Term shared = doubled(Term("[ab]"), 3);
    Term closed("[ab]"), braced("[ab}");
    Term p("[p]");
    Term twice = pair(Term("[a}"), pair(Term("[p]}"), Term("[p"))), inits = pair(pair(Term("[a]"), p), p);
    struct Case {
        const char* what;
        Term a, b;
        int order;
    } cases[] = {
        {"one shape", pair(Term("[a]"), Term("[b]")), pair(Term("[a]"), Term("[b]")), 0},
        {"a character's name", pair(Term("[a]"), b), Term("[ab]"), 0},
        {"the longest name spelt by a pair", pair(Term("[a]"), spelt('0')), Term("[a0]"), 0},
        {"the shortest name spelt by a pair", pair(Term("[a]"), spelt('\x10')), Term("[a\x10]"), 0},
        {"a name as a group of a text", Term("[a" + name('b') + "]"), Term("[ab]"), -1},
        {"from the empty list", pair(pair(Term("[]"), Term(name('a'))), b), Term("[ab]"), 0},
        {"a group as a pair", pair(Term("[a]"), Term("[bc]")), Term("[a[bc]]"), 0},
        {"groups split apart", pair(pair(Term("[a]"), Term("[x]")), Term(name('c'))),
         pair(Term("[a[x]]"), pair(Term("[]"), Term(name('c')))), 1},
        {"pairs against their text", pair(pair(Term("[a]"), Term("[x]")), Term(name('c'))), Term("[a[x]c]"), 0},
        {"escapes", pair(Term("[a]"), Term("[p]")), Term("[a[p]]"), 0},
        {"a shared value and its text", shared, Term(shotflat(shared)), 0},
        {"shared and unshared", shared, doubled(pair(Term("[a]"), b), 3), 0},
        {"shared one level down", pair(abab, abab),
         pair(pair(Term("[ab]"), Term("[ab]")), Term("[a" + name('b') + "]")), 1},
        {"differing early", pair(Term("[ab]"), Term("[c]")), pair(Term("[b]"), Term("[c]")), -1},
        {"differing late", doubled(Term("[ab]"), 2), pair(doubled(Term("[ab]"), 1), doubled(Term("[ac]"), 1)), -1},
        {"differing inside the last item", pair(shared, Term("[ab]")), pair(shared, Term("[ac]")), -1},
        {"differing in the last character", pair(shared, Term(name('b'))), pair(shared, Term(name('a'))), 1},
        {"a prefix", shotleft(doubled(pair(Term("[a]"), b), 3)), shared, -1},
        {"a prefix split apart", Term("[ab[ab]"), abab, -1},
        {"the empty list", Term("[]"), pair(Term("[]"), Term("[]")), -1},
        {"unsigned bytes", pair(Term("[a]"), Term("[" + bytes({200}) + "]")),
         pair(Term("[a]"), Term("[" + bytes({100}) + "]")), 1},
        {"a NUL byte", pair(Term(std::string("[a\0]", 4)), Term("[b]")), Term(std::string("[a\0[b]]", 7)), 0},
        {"an open leaf", pair(Term("[ab"), Term("[c]")), Term("[a[c]]"), 0},
        {"an open leaf at the bottom", pair(Term("["), Term(name('a'))), Term("[]"), 0},
        {"an open leaf before a group", pair(Term("["), Term("[xy]")), Term("[xy]]]"), -1},
        {"bytes after the end", pair(Term("[a]zz"), Term("[b]")), Term("[a]z[b]]"), 0},
        // Texts that are equal but for their last bytes: as inits they are
        // equal, as items not.
        {"other last bytes", pair(Term("[]"), pair(closed, closed)), pair(Term("[]"), pair(braced, braced)), -1},
        // Parts that end together but did not start together are not equal.
        {"parts that end together", pair(twice, twice), pair(inits, inits), 0},
    };
    for (Case& c : cases) {
        EXPECT_EQ(flattened(c.a, c.b), c.order) << c.what;
        EXPECT_EQ(order(c.a, c.b), c.order) << c.what;
        EXPECT_EQ(order(c.b, c.a), -c.order) << c.what;
        EXPECT_EQ(order(c.a, c.a), 0) << c.what;
    }
}

// Random texts made into pairs at random places, at their items or at any
// bracket (which leaves texts open or with bytes after their end), sharing
// equal parts now and then, with texts changed by one byte or cut short
// beside them: every two of them are ordered as their flattened bodies.
TEST(Data, OrderAgreesWithTheFlatTexts) {
    std::mt19937 random(35);
    auto pick = [&](size_t n) { return size_t(random() % n); };
    std::function<std::string(int)> list = [&](int depth) {
        std::string t = "[";
        for (size_t k = pick(4); k > 0; --k) {
            size_t what = pick(6);
            if (what == 0 && depth > 0) t += list(depth - 1);
            else if (what == 1) t += "[p]";
            else t += "abc"[pick(3)];
        }
        return t + "]";
    };
    std::map<std::string, Term> made;
    // A value whose flat text is t.
    std::function<Term(const std::string&)> split = [&](const std::string& t) -> Term {
        auto found = made.find(t);
        if (found != made.end() && pick(2)) return found->second;
        Term v(t);
        std::vector<size_t> opens;
        for (size_t k = 1; k + 1 < t.size(); ++k)
            if (t[k] == '[') opens.push_back(k);
        size_t how = pick(4);
        if (how == 1 && !shotleaf(v)) {
            std::string last = text(shotrght(v));
            v = pair(split(text(shotleft(v))), pick(2) ? split(last) : Term(last));
        } else if (how >= 2 && t.back() == ']' && !opens.empty()) {
            size_t k = opens[pick(opens.size())];
            // The init of the left part loses its last byte, whatever it is.
            std::string left = t.substr(0, k) + "]}"[pick(2)], right = t.substr(k, t.size() - 1 - k);
            v = pair(left.back() == ']' ? split(left) : Term(left), right.back() == ']' ? split(right) : Term(right));
        }
        made[t] = v;
        return v;
    };
    std::vector<Term> pool;
    for (int i = 0; i < 8; ++i) {
        std::string t = list(3);
        for (int k = 0; k < 5; ++k) pool.push_back(split(t));
        std::string changed = t;
        if (changed.size() > 2) changed[1 + pick(changed.size() - 2)] = 'd';
        pool.push_back(split(changed));
        pool.push_back(split(t.substr(0, t.size() - 1) + "a]"));
    }
    for (size_t i = 0, n = pool.size(); i < n; i += 2) {
        pool.push_back(pair(pool[i], pool[i + 1]));
        pool.push_back(pair(pool[i], pool[i]));
    }
    for (const Term& a : pool)
        for (const Term& b : pool) ASSERT_EQ(order(a, b), flattened(a, b)) << flat(a) << " " << flat(b);
}

// Values built apart by pairing a value with itself 100 times hold 2^100
// items in about 100 nodes each. They compare in steps of the node pairs
// they meet, equal or not, whether they differ in the middle, in the last
// leaf or in the last byte of their bodies, or one is the init of the other.
TEST(Data, SharedValuesBuiltApartCompareByTheirNodes) {
    const int n = 100;
    Term x = doubled(Term("[ab]"), n);
    Term y = doubled(pair(Term("[a]"), Term(name('b'))), n);
    // Two values that take each item from the other.
    Term u("[ab]"), v("[ab]");
    for (int i = 0; i < n; ++i) {
        Term next = pair(u, v);
        v = pair(v, u);
        u = next;
    }
    // The last item, at every depth, built from a different leaf.
    auto lastfrom = [&](const char* leaf) {
        Term w("[ab]"), z(leaf);
        for (int i = 0; i < n; ++i) {
            z = pair(w, z);
            w = pair(w, w);
        }
        return z;
    };
    Term middle = pair(doubled(Term("[ab]"), n - 1), doubled(Term("[ac]"), n - 1));
    struct Case {
        const char* what;
        Term a, b;
        int order;
    } cases[] = {
        {"equal", x, y, 0},
        {"items from each other", x, u, 0},
        {"two that share their items", u, v, 0},
        {"differing in the middle", x, middle, -1},
        {"differing in the last leaf", x, lastfrom("[ac]"), -1},
        {"differing in the last byte", y, lastfrom("[ab}"), -1},
        {"an init", shotleft(y), x, -1},
        {"an init of an init", shotleft(shotleft(x)), u, -1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(order(c.a, c.b), c.order) << c.what;
        EXPECT_EQ(order(c.b, c.a), -c.order) << c.what;
    }
}

TEST(Data, ReverseAndReplace) {
    EXPECT_EQ(text(shotroll(Term("[ab[cd]]"))), "[[cd]ba]");
    EXPECT_EQ(text(shotroll(Term("[]"))), "[]");
    EXPECT_EQ(text(shotroll(pair(Term("[a]"), Term(name('b'))))), "[ba]");
    EXPECT_EQ(text(shotroll(Term("[a[p][[x]y]]"))), "[[[x]y][p]a]");

    Term abc("[abc]");
    Term x("[z]");
    struct Case {
        int64_t at;
        const char* flat;
    } cases[] = {{0, "[[z]bc]"}, {1, "[a[z]c]"}, {2, "[ab[z]]"}, {-1, "[ab[z]]"}, {-2, "[a[z]c]"}, {-3, "[[z]bc]"}};
    for (const Case& c : cases) EXPECT_EQ(flat(shotwith(c.at, x, abc)), c.flat) << c.at;
    Term last = shotwith(-1, x, abc);
    ASSERT_TRUE(last.p());
    EXPECT_EQ(text(last.q()), "[ab]");
    EXPECT_EQ(last.r(), x);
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
    EXPECT_EQ(show(shotjays(Term("[[][[]]]"))), "(J (J K K) (J K K))");
    Term ab = shotjays(Term("[ab]"));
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
    EXPECT_NE(e, empty);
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
    EXPECT_EQ(shotlots(named), named);
}

TEST(Data, FirstCharacter) {
    struct Case {
        const char* text;
        unsigned char c;
    } cases[] = {{"[x]", 'x'}, {"[[p]]", '\n'}, {"[[q]]", '['}, {"[[r]]", ']'}, {"[]", '!'},
                 {"[[s]]", '!'}, {"[xy]", 'x'},  {"[[]]", '!'},  {"[[pq]]", '\n'}};
    for (const Case& c : cases) EXPECT_EQ(strdchar(Term(c.text)), c.c) << c.text;
    EXPECT_EQ(strdchar(pair(Term("[]"), Term(name('y')))), 'y');
}

TEST(Data, PairingCodes) {
    EXPECT_EQ(shotnumb(Term("[]")).u(), "0");
    EXPECT_EQ(shotnumb(Term("[[]]")).u(), "1");
    for (uint64_t n : {0, 1, 2, 3, 7, 100, 676, 12345}) {
        BigNatural v = strntrim(std::string(reinterpret_cast<const char*>(&n), 8));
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
        EXPECT_EQ(shotrank(t), int64_t(c.text.size())) << c.text;
        EXPECT_EQ(flat(t), c.text);
        if (!c.empty) {
            EXPECT_EQ(text(shotleft(t)), c.lastinit) << c.text;
            EXPECT_TRUE(shotsane(shotrght(t))) << c.text;
        }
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
    EXPECT_EQ(strdchar(Term("[")), 0);
    EXPECT_EQ(strdchar(Term("[[")), '!');
    EXPECT_EQ(text(shotroll(Term("[a[b"))), "[[ba]");
    EXPECT_EQ(text(shotlots(Term("["))), "[]");
}

TEST(Data, DeepAndLongValues) {
    const size_t n = 200000;
    std::string deep = std::string(n, '[') + std::string(n, ']');
    Term d(deep);
    Term j = shotjays(d);
    EXPECT_EQ(shotspan(d), 1);
    EXPECT_EQ(shotlots(d).p(), true);
    EXPECT_EQ(shottwin(Term("[[[[]]]]")), twospair("", twospair("", BigNatural("\x01"))));
    Term chain("[]");
    for (size_t i = 0; i < n; ++i) chain = pair(chain, Term(i % 2 ? "[x]" : name('a')));
    EXPECT_EQ(shotspan(chain), int64_t(n));
    EXPECT_EQ(shotrank(chain), int64_t(2 + (n / 2) * (3 + name('a').size())));
    std::string f = flat(chain);
    EXPECT_EQ(f.size(), 2 + n / 2 * 4);
    EXPECT_EQ(f.substr(0, 6), "[a[x]a");
    EXPECT_TRUE(selftwin(shotjays(chain), shotjays(Term(f))));
    EXPECT_FALSE(shotless(chain, Term(f)));
    EXPECT_EQ(flat(shotwith(0, Term("[z]"), chain)).substr(0, 6), "[[z][x");
    Term right("[]");
    for (size_t i = 0; i < n; ++i) right = pair(Term("[]"), right);
    EXPECT_EQ(flat(right), std::string(n + 1, '[') + std::string(n + 1, ']'));
    EXPECT_EQ(shotrank(right), int64_t(2 * n + 2));
    shotjays(right);
    shotlots(right);
}

}  // namespace

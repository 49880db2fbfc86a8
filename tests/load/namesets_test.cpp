/*
 * Checks sets of names kept as sorted chains of Terms, and the merge sort and text tests beside
 * them. A non-empty set is an application whose left side is an element and whose right side is
 * the rest, ending in the leaf "()". Operations return a set instead of changing their argument,
 * so the tests also look at which parts of the old chains come back.
 */
#include "load/namesets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the set by repeated insertion, so the order of texts does not matter and duplicates
// collapse.
Term setof(std::vector<std::string> texts) {
    Term set = sortnone();
    for (const std::string& t : texts) set = sortstow(set, Term(t));
    return set;
}

TEST(NameSets, EmptySet) {
    Term none = sortnone();
    EXPECT_TRUE(none.o());
    EXPECT_EQ(none.u(), "()");
    EXPECT_EQ(sortspan(none), 0);
    EXPECT_FALSE(sortseek(none, Term("a")));
    EXPECT_EQ(sortdump(none), "()");
    Term x("x");
    Term one = sortstow(none, x);
    EXPECT_EQ(one.q(), x);
    EXPECT_EQ(one.r(), none);
    EXPECT_EQ(sortlone(x).q(), x);
    EXPECT_EQ(sortlone(x).r().u(), "()");
}

TEST(NameSets, ByteOrder) {
    // Upper case, then "_", then lower case; a prefix before longer texts;
    // bytes above 127 last, as unsigned bytes.
    Term set = setof({"abc", "_", "\xC3", "a", "K", "ab", "plus"});
    EXPECT_EQ(sortdump(set), "(K _ a ab abc plus \xC3)");
    EXPECT_EQ(sortspan(set), 7);
    for (const char* t : {"K", "_", "a", "ab", "abc", "plus", "\xC3"}) EXPECT_TRUE(sortseek(set, Term(t))) << t;
    // The misses fall before the first element, between two elements, just past a prefix, and on
    // the empty text.
    for (const char* t : {"A", "aa", "abcd", "b", "z", ""}) EXPECT_FALSE(sortseek(set, Term(t))) << t;
    EXPECT_EQ(sortdump(setof({"plus", "K"})), "(K plus)");
}

// first and the later Term("c") are separate Terms with equal text. Adding the second must give
// back the set as it was, with first still in the middle of (a c e).
TEST(NameSets, StowKeepsPresentElement) {
    Term first("c");
    Term set = setof({"a", "e"});
    set = sortstow(set, first);
    Term again = sortstow(set, Term("c"));
    EXPECT_EQ(again, set);
    EXPECT_EQ(sortspan(again), 3);
    EXPECT_EQ(again.r().q(), first);
    // Inserting in front shares the old chain as the tail.
    Term front = sortstow(set, Term("A"));
    EXPECT_EQ(front.r(), set);
}

TEST(NameSets, UnionKeepsFirstSetsElement) {
    Term c1("c"), c2("c");
    Term a = sortstow(setof({"a"}), c1);
    Term b = sortstow(setof({"b"}), c2);
    Term both = sortplus(a, b);
    EXPECT_EQ(sortdump(both), "(a b c)");
    EXPECT_EQ(both.r().r().q(), c1);
    Term none = sortnone();
    EXPECT_EQ(sortplus(none, b), b);
    EXPECT_EQ(sortplus(a, none), a);
    // A tail that only one side still has is shared, not copied.
    Term c = setof({"a", "x", "y"});
    Term d = setof({"b"});
    // The union is (a b x y). Once b is placed, d is used up, so what follows is the chain (x y)
    // that c already had.
    EXPECT_EQ(sortplus(c, d).r().r(), c.r());
}

// Removing an absent name gives back the same set, whether the name would fall between elements
// ("bb") or past the end ("z").
TEST(NameSets, Skip) {
    Term set = setof({"a", "b", "c"});
    EXPECT_EQ(sortdump(sortskip(set, Term("b"))), "(a c)");
    EXPECT_EQ(sortdump(sortskip(set, Term("a"))), "(b c)");
    EXPECT_EQ(sortskip(set, Term("bb")), set);
    EXPECT_EQ(sortskip(set, Term("z")), set);
    Term none = sortnone();
    EXPECT_EQ(sortskip(none, Term("a")), none);
}

TEST(NameSets, LongChainsNeedNoStack) {
    Term set = sortnone();
    std::vector<std::string> texts;
    for (int i = 0; i < 200000; ++i) texts.push_back(std::to_string(1000000 + i));
    // Going from the largest text down puts each element at the front, so no insertion walks the
    // chain. The texts have equal length, which makes byte order the same as numeric order.
    for (size_t i = texts.size(); i-- > 0;) set = sortstow(set, Term(texts[i]));
    EXPECT_EQ(sortspan(set), 200000);
    Term other = sortstow(sortnone(), Term("0"));
    Term both = sortplus(set, other);
    EXPECT_EQ(sortspan(both), 200001);
    EXPECT_TRUE(sortseek(both, Term("1199999")));
}

// Sorting keeps duplicates, unlike the sets: both "b" texts remain.
TEST(NameSets, MergeSort) {
    std::vector<std::string> k{"d", "b", "abc", "a", "", "b", "\xFF", "B"};
    sortsuit(k, mintless);
    EXPECT_EQ(k, (std::vector<std::string>{"", "B", "a", "abc", "b", "b", "d", "\xFF"}));
    // On a tie the right half's element comes first.
    auto firstbyte = [](std::string a, std::string b) { return a.substr(0, 1) < b.substr(0, 1); };
    std::vector<std::string> ties{"x1", "x2"};
    sortsuit(ties, firstbyte);
    EXPECT_EQ(ties, (std::vector<std::string>{"x2", "x1"}));
    std::vector<std::string> j{"q"}, one{"q"};
    // A range is given as start and length. One element, or none at the very end, is already
    // sorted and must be left alone.
    sortswap(j, one, mintless, 0, 1);
    sortswap(j, one, mintless, 1, 0);
    EXPECT_EQ(one, std::vector<std::string>{"q"});
}

// Start 1 with length 2 needs three elements where there are two. The second call fails because
// both vectors must have the same size.
TEST(NameSets, MergeSortGuardsItsRange) {
    std::vector<std::string> j{"a", "b"}, k{"b", "a"};
    EXPECT_DEATH(sortswap(j, k, mintless, 1, 2), "m\\+n<=j.size\\(\\)");
    std::vector<std::string> shorter{"a"};
    EXPECT_DEATH(sortswap(shorter, k, mintless, 0, 2), "j.size\\(\\)==k.size\\(\\)");
}

TEST(NameSets, TextTests) {
    EXPECT_TRUE(mintless("a", "ab"));
    EXPECT_FALSE(mintless("ab", "ab"));
    EXPECT_TRUE(mintless("Z", "_"));
    // This holds only when bytes compare as unsigned, since 0x80 is negative as a signed char.
    EXPECT_TRUE(mintless("z", "\x80"));
    EXPECT_TRUE(planflat(""));
    EXPECT_TRUE(planflat("plain text"));
    for (const char* t : {"a[b", "]", "x\ny", "[]"}) EXPECT_FALSE(planflat(t)) << t;
}

}  // namespace

/*
 * Exercises a red-black tree of knots through the caller's root pointer, which insertion, erasure
 * and swapping may all change. Fixed cases pin down the packed word, the ordering, the printed
 * shape and the checks, and a random run compares the tree with a std::multimap after each step.
 * The tests hold raw knot pointers across later changes, so they rely on a knot keeping its
 * address while others come and go. Because treedrop checks the tree before it works, a test that
 * breaks the tree has to repair it before dropall.
 */
#include "text/unlinked/multiset.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Knots in order, walked by successor from the first.
std::vector<Knot*> inorder(Knot* peak) {
    std::vector<Knot*> out;
    for (Knot* k = treemini(peak); k; k = treenext(k)) out.push_back(k);
    return out;
}

// Takes peak by reference, since dropping the root puts another knot in its place. The loop ends
// when the last drop leaves null, and an empty tree is left alone.
void dropall(Knot*& peak) {
    while (peak) treedrop(peak, peak);
}

TEST(Multiset, PackedFieldsKeepTheirOwnBits) {
    // The fields lie side by side from the low end: a and b with 30 bits each, c with three and d
    // with one. A value is cut to its field: 2^30 + 5 leaves 5 in b, 9 leaves 1 in c and 3 leaves
    // 1 in d.
    Knot* k = knotmake("key", (uint64_t(1) << 30) + 5);
    EXPECT_EQ(knotgetb(k), 5u);
    EXPECT_EQ(knotsetc(k, 9), k->word);
    EXPECT_EQ(knotgetc(k), 1u);
    // All ones written to a must stop at bit 29, or the b above it would change.
    knotseta(k, ~uint64_t(0));
    knotsetd(k, 3);
    EXPECT_EQ(knotgeta(k), (uint64_t(1) << 30) - 1);
    EXPECT_EQ(knotgetb(k), 5u);
    EXPECT_EQ(knotgetc(k), 1u);
    EXPECT_EQ(knotgetd(k), 1u);
    // Going up to 7 shows that c really has three bits: with two, 4 would be stored as 0 and
    // knottwos would be false.
    for (uint64_t c = 0; c < 8; ++c) {
        knotsetc(k, c);
        EXPECT_EQ(knottwos(k), c >= 2) << c;
    }
    Tall tall = knottall(k);
    EXPECT_EQ(tall.text, "key");
    EXPECT_EQ(tall.number, 5);
    Knot* fresh = knotmake(7);
    EXPECT_EQ(fresh->word, uint64_t(7) << 30);
    EXPECT_TRUE(fresh->key.empty());
    knotfree(k);
    knotfree(fresh);
    knotfree(nullptr);
}

TEST(Multiset, OrderIsKeyThenB) {
    // A smaller key wins whatever b is, b decides between equal keys, and a full tie is not less.
    // The last row needs bytes compared as unsigned: as a signed char, 0x80 would be -128 and sort
    // before 0x7f.
    struct Case {
        std::string xk;
        uint64_t xb;
        std::string yk;
        uint64_t yb;
        bool less;
    } cases[] = {
        {"a", 9, "b", 0, true},  {"b", 0, "a", 9, false}, {"a", 1, "a", 2, true},
        {"a", 2, "a", 2, false}, {"a", 5, "ab", 0, true}, {std::string(1, '\x7f'), 0, std::string(1, '\x80'), 0, true},
    };
    for (const Case& c : cases) {
        Knot* x = knotmake(c.xk, c.xb);
        Knot* y = knotmake(c.yk, c.yb);
        EXPECT_EQ(knotless(x, y), c.less) << c.xk << c.xb << " " << c.yk << c.yb;
        knotfree(x);
        knotfree(y);
    }
}

TEST(Multiset, ShapeTextsOfTheFirstInsertions) {
    Knot* peak = nullptr;
    EXPECT_EQ(treeshow(peak), "0");
    // In a shape, 0 is an empty place, braces are a red knot and square brackets a black one, with
    // the left and right child inside. The depth is the number of black knots on a path plus one
    // for its empty end, so the lone red root gives 1 and [0{00}] gives 2.
    struct Step {
        const char* key;
        const char* shape;
        int64_t deep;
    } steps[] = {
        {"a", "{00}", 1},
        {"b", "[0{00}]", 2},
        {"c", "[{00}{00}]", 2},
        {"d", "{[0 0][0{00}]}", 2},  // recolouring leaves the root red
    };
    for (const Step& s : steps) {
        treeplug(peak, knotmake(s.key, 0));
        std::string want;
        // Blanks in the wanted shape only help the reader; treeshow prints none.
        for (const char* p = s.shape; *p; ++p)
            if (*p != ' ') want += *p;
        EXPECT_EQ(treeshow(peak), want) << s.key;
        EXPECT_EQ(treedeep(peak), s.deep) << s.key;
        EXPECT_TRUE(treesane(peak));
    }
    dropall(peak);
    EXPECT_EQ(peak, nullptr);
}

TEST(Multiset, EqualKnotsKeepInsertionOrder) {
    Knot* peak = nullptr;
    EXPECT_EQ(treefind(peak, "a"), nullptr);
    EXPECT_EQ(treelast(peak, "a"), nullptr);
    EXPECT_EQ(treemini(nullptr), nullptr);
    EXPECT_EQ(treemaxi(nullptr), nullptr);
    // Same key and same b, so only the order of insertion tells these two apart. Plugging z, first
    // and a would make a chain leaning left, so the tree has to turn before second arrives.
    Knot* first = knotmake("m", 3);
    Knot* second = knotmake("m", 3);
    treeplug(peak, knotmake("z", 0));
    treeplug(peak, first);
    treeplug(peak, knotmake("a", 0));
    treeplug(peak, second);
    EXPECT_EQ(treefind(peak, "m"), first);
    EXPECT_EQ(treelast(peak, "m"), second);
    EXPECT_EQ(treenext(first), second);
    EXPECT_EQ(treeprev(second), first);
    EXPECT_EQ(treefind(peak, "q"), nullptr);
    EXPECT_EQ(treenext(treemaxi(peak)), nullptr);
    EXPECT_EQ(treeprev(treemini(peak)), nullptr);
    dropall(peak);
}

TEST(Multiset, ErasingAKnotWithTwoChildrenMovesNoOtherKnot) {
    Knot* peak = nullptr;
    std::vector<Knot*> knots;
    for (const char* key : {"d", "b", "f", "a", "c", "e", "g"}) {
        knots.push_back(knotmake(key, 0));
        treeplug(peak, knots.back());
    }
    // With both children present, a neighbour has to take the root's place by relinking. Copying
    // the neighbour's key into the old root instead would leave a saved pointer naming the wrong
    // knot.
    Knot* root = peak;
    ASSERT_TRUE(root->kids[0] && root->kids[1]);
    treedrop(peak, root);
    std::vector<std::string> keys;
    for (Knot* k : inorder(peak)) keys.push_back(k->key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "e", "f", "g"}));
    for (Knot* k : knots) {
        // This knot has been dropped, so its pointer is only compared and not followed.
        if (k == root) continue;
        EXPECT_EQ(treefind(peak, k->key), k);
    }
    EXPECT_TRUE(treesane(peak));
    EXPECT_NE(treedeep(peak), 0);
    dropall(peak);
}

TEST(Multiset, SwapOfParentAndChild) {
    Knot* peak = nullptr;
    Knot* a = knotmake("a", 0);
    Knot* b = knotmake("b", 0);
    treeplug(peak, a);
    treeplug(peak, b);
    // The knots trade places and colours, so the shape reads as before although b now holds the
    // black root and a is its red right child.
    treeswap(peak, a, b);
    EXPECT_EQ(peak, b);
    EXPECT_EQ(b->kids[1], a);
    EXPECT_EQ(a->up, b);
    EXPECT_EQ(treeshow(peak), "[0{00}]");
    EXPECT_EQ(treeflip(a, b, a), b);
    EXPECT_EQ(treeflip(a, b, nullptr), nullptr);
    // With b above a the keys are out of order and treedrop would stop, so the swap is undone
    // first.
    treeswap(peak, a, b);
    dropall(peak);
}

TEST(Multiset, ChecksFindBrokenTrees) {
    Knot* peak = nullptr;
    Knot* a = knotmake("a", 0);
    Knot* b = knotmake("b", 0);
    treeplug(peak, a);
    treeplug(peak, b);
    knotsetd(a, 1);  // a red root over a red child
    EXPECT_FALSE(treesane(peak));
    EXPECT_EQ(treedeep(peak), 0);
    // EXPECT_DEATH runs its statement in a child process, so the tree here keeps both knots and
    // can be repaired for the next check.
    EXPECT_DEATH(treedrop(peak, b), "treesane\\(peak\\)");
    knotsetd(a, 0);
    std::swap(a->key, b->key);  // out of order, links still good
    // treesane looks at links and colours but not at the order of keys, which only treedeep
    // reports, by returning 0.
    EXPECT_TRUE(treesane(peak));
    EXPECT_EQ(treedeep(peak), 0);
    EXPECT_DEATH(treedrop(peak, b), "treedeep\\(peak\\)");
    std::swap(a->key, b->key);
    EXPECT_DEATH(treekids(nullptr), "u");
    EXPECT_DEATH(treeturn(peak, a, 1), "S");
    EXPECT_DEATH(treeswap(peak, a, nullptr), "q&&r");
    dropall(peak);
}

// Insertions and erasures against a std::multimap keyed by (key, b), which
// also keeps equal keys in insertion order.
TEST(Multiset, MatchesMultimapUnderRandomSteps) {
    std::mt19937 rng(28);
    Knot* peak = nullptr;
    std::multimap<std::pair<std::string, uint64_t>, Knot*> model;
    for (int step = 0; step < 4000; ++step) {
        // Three steps in five insert, so the tree grows over the run. An empty model always
        // inserts, which also keeps the modulo by model.size() below from dividing by zero.
        bool insert = model.empty() || rng() % 5 < 3;
        if (insert) {
            // One or two letters out of four and three values of b give just 60 different pairs,
            // so equal knots pile up.
            std::string key(1 + rng() % 2, 'a');
            for (char& c : key) c = char("ab\x80z"[rng() % 4]);
            uint64_t b = rng() % 3;
            Knot* k = knotmake(key, b);
            treeplug(peak, k);
            model.emplace(std::make_pair(key, b), k);
        } else {
            // Picks one particular knot, not merely an equal one, so the order among ties stays
            // comparable afterwards.
            auto it = std::next(model.begin(), rng() % model.size());
            treedrop(peak, it->second);
            model.erase(it);
        }
        ASSERT_TRUE(treesane(peak)) << step;
        ASSERT_EQ(peak == nullptr, model.empty());
        if (peak) {
            ASSERT_NE(treedeep(peak), 0) << step;
            ASSERT_EQ(peak->up, nullptr);
        }
        std::vector<Knot*> want;
        for (auto& [key, k] : model) want.push_back(k);
        ASSERT_EQ(inorder(peak), want) << step;
        std::vector<Knot*> back;
        for (Knot* k = treemaxi(peak); k; k = treeprev(k)) back.insert(back.begin(), k);
        ASSERT_EQ(back, want) << step;
        if (!model.empty()) {
            const std::string& key = std::next(model.begin(), rng() % model.size())->first.first;
            // The bounds span all values of b for the key: with b values 0, 0 and 2 present, lo is
            // the earlier knot with 0 and hi the knot with 2.
            auto lo = model.lower_bound({key, 0});
            auto hi = std::prev(model.upper_bound({key, UINT64_MAX}));
            ASSERT_EQ(treefind(peak, key), lo->second);
            ASSERT_EQ(treelast(peak, key), hi->second);
        }
    }
    dropall(peak);
}

}  // namespace

#include "term/graph/node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Owned {
    Node* x;
    explicit Owned(Node* n) : x(n) { nodeincr(x); }
    ~Owned() { nodedecr(x); }
};

TEST(Node, LeafLengthCache) {
    struct Case {
        std::string text;
        uint64_t cache;
    } cases[] = {
        {"", 0},
        {"7", 1},
        {std::string(65535, '1'), 65535},
        {std::string(65536, '1'), 0},
        {"[ab]", 4},
        {"(", 0},
        {" x", 0},
        {"abc", 0},
    };
    for (const Case& c : cases) {
        Owned leaf(nodelstr(c.text));
        EXPECT_EQ(nodegets(leaf.x), c.cache) << c.text.substr(0, 8);
        EXPECT_EQ(nodesize(leaf.x), c.text.size());
        EXPECT_EQ(nodetop(leaf.x), 0x80u);
        EXPECT_EQ(nodecount(leaf.x), 1u);
    }
}

TEST(Node, LeafKeepsInnerNuls) {
    std::string text("1a\0bc", 5);
    Owned leaf(nodelstr(text));
    EXPECT_EQ(std::string(nodetext(leaf.x), 6), text + std::string(1, '\0'));
    EXPECT_EQ(nodegets(leaf.x), 5u);
    Owned cut(nodeleaf(text.c_str()));
    EXPECT_EQ(nodesize(cut.x), 2u);
}

TEST(Node, PairCountsChildren) {
    Owned a(nodeleaf("a"));
    Owned b(nodeleaf("b"));
    Node* p = nodepair(a.x, b.x);
    EXPECT_EQ(p->head, 0u);
    EXPECT_EQ(nodecount(a.x), 2u);
    EXPECT_EQ(nodecount(b.x), 2u);
    nodeincr(p);
    nodedecr(p);
    EXPECT_EQ(nodecount(a.x), 1u);
    EXPECT_EQ(nodecount(b.x), 1u);
}

TEST(Node, SharedChildBothSides) {
    Owned a(nodeleaf("a"));
    Node* p = nodepair(a.x, a.x);
    nodeincr(p);
    EXPECT_EQ(nodecount(a.x), 3u);
    nodedecr(p);
    EXPECT_EQ(nodecount(a.x), 1u);
}

TEST(Node, ReleasesLongChainWithoutRecursion) {
    // A list of ten million cells, deep along its right side, and a term
    // deep along its left side.
    Node* k = nodeleaf("K");
    nodeincr(k);
    Node* j = nodeleaf("J");
    nodeincr(j);
    Node* list = k;
    nodeincr(list);
    Node* spine = k;
    nodeincr(spine);
    for (int i = 0; i < 10000000; ++i) {
        Node* cell = nodepair(nodepair(j, k), list);
        nodeincr(cell);
        nodedecr(list);
        list = cell;
        if (i < 1000000) {
            Node* s = nodepair(spine, k);
            nodeincr(s);
            nodedecr(spine);
            spine = s;
        }
    }
    // A term deep along its left side whose right children die with it: far
    // more of them wait at once than the first stack entries hold.
    Node* comb = k;
    nodeincr(comb);
    for (int i = 0; i < 200000; ++i) {
        Node* c = nodepair(comb, nodepair(nodepair(j, k), k));
        nodeincr(c);
        nodedecr(comb);
        comb = c;
    }
    nodedecr(comb);
    nodedecr(list);
    nodedecr(spine);
    EXPECT_EQ(nodecount(k), 1u);
    EXPECT_EQ(nodecount(j), 1u);
    nodedecr(k);
    nodedecr(j);
}

// The live count moves by one for every node made and for every node
// released, whichever store it comes from (pairs, short leaves, long
// leaves), across new slabs and through a pair run, so that a run that
// leaks a node shows in it.
TEST(Node, LiveCountFollowsEveryNode) {
    size_t base = nodelive();
    const std::string texts[] = {"", "7", std::string(7, 'a'), std::string(8, 'a'), std::string(100, 'b')};
    for (const std::string& text : texts) {
        Node* x = nodelstr(text);
        nodeincr(x);
        EXPECT_EQ(nodelive(), base + 1) << text.size();
        nodedecr(x);
        EXPECT_EQ(nodelive(), base) << text.size();
    }
    // More pairs and leaves of each store than one slab holds.
    constexpr size_t cells = 40000;
    Node* chain = nodeleaf("K");
    nodeincr(chain);
    for (size_t i = 0; i < cells; ++i) {
        Node* cell = nodepair(nodelstr(i % 2 ? "x" : std::string(20, 'y')), chain);
        nodeincr(cell);
        nodedecr(chain);
        chain = cell;
    }
    EXPECT_EQ(nodelive(), base + 1 + 2 * cells);
    {
        PairRun run;
        PairNode* p = run.take();
        p->head = 0;
        p->l = chain;
        p->r = chain;
        chain = p;
    }
    nodeincr(chain);
    nodeincr(nodeleft(chain));
    EXPECT_EQ(nodelive(), base + 2 + 2 * cells);
    nodedecr(chain);
    EXPECT_EQ(nodelive(), base);
}

TEST(Node, Setters) {
    Owned leaf(nodeleaf("[x]"));
    nodeseta(leaf.x, 11);
    EXPECT_EQ(nodegeta(leaf.x), 11);
    nodeseta(leaf.x, -52);
    EXPECT_EQ(nodegetb(leaf.x), 0);
    nodesets(leaf.x, 0x3FFFFFF);
    EXPECT_EQ(nodegets(leaf.x), 0x3FFFFFFu);
    EXPECT_EQ(nodecount(leaf.x), 1u);
    // Data form: a is 0, w is 1.
    nodesetb(leaf.x, 0);
    nodesetw(leaf.x, true);
    EXPECT_EQ(nodetop(leaf.x), 0xC0u);
    EXPECT_FALSE(nodework(leaf.x));
    EXPECT_EQ(nodescop(leaf.x), 0u);
    nodesetb(leaf.x, 5);
    EXPECT_EQ(nodetop(leaf.x), 0xC5u);
    EXPECT_TRUE(nodework(leaf.x));
}

TEST(Node, ScopeOfCodeNodes) {
    Owned leaf(nodeleaf("f"));
    nodesets(leaf.x, 5);
    EXPECT_EQ(nodescop(leaf.x), 5u);
    Node* p = nodepair(leaf.x, leaf.x);
    Owned pair(p);
    nodesets(p, 3);
    EXPECT_EQ(nodescop(p), 3u);
    nodesetb(p, 0);
    nodesetw(p, true);
    EXPECT_EQ(nodescop(p), 0u);
}

TEST(NodeDeath, RangeChecks) {
    Node* x = nodeleaf("x");
    nodeincr(x);
    EXPECT_DEATH(nodeseta(x, 12), "s<= 11");
    EXPECT_DEATH(nodeseta(x, -53), "s>=-52");
    EXPECT_DEATH(nodesetb(x, 64), "s<64");
    EXPECT_DEATH(nodesets(x, 0x4000000), "s<\\(1<<26\\)");
    nodedecr(x);
    Node* y = nodeleaf("y");
    EXPECT_DEATH(nodedecr(y), "u->n");
    y->head |= nodecntmask;
    EXPECT_DEATH(nodeincr(y), "u->n");
    y->head = (y->head & ~nodecntmask) | 1;
    nodedecr(y);
}

TEST(Node, ArityCounters) {
    struct Case {
        int64_t in, down, up;
    } cases[] = {{10, 9, 11}, {11, 11, 11}, {-50, -51, -49}, {-51, -51, -51}, {0, -1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(aritdecr(c.in), c.down) << c.in;
        EXPECT_EQ(aritincr(c.in), c.up) << c.in;
    }
}

}  // namespace

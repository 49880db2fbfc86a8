/*
 * Checks binary trees whose leaves are C strings and whose inner nodes are calls with two arms:
 * printing, copying, freeing, recognising shapes and substituting a tree for a name. L, A and J
 * build the inputs. A call owns its arms, so a test frees the root of each tree once and nothing
 * below it. coltsubs puts copies of the value into the tree, which leaves the value to be freed by
 * its owner.
 */
#include "text/unlinked/machinecells.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

Tree L(const char* text) { return cellmake(text); }
Tree A(Tree f, Tree x) { return calljoin(f, x); }
// J a b, the shape ((J a) b).
Tree J(Tree a, Tree b) { return A(A(L("J"), a), b); }
// These build a fresh tree on each call, because a subtree hung under two parents would be freed
// twice.
Tree unit() { return J(L("K"), L("K")); }
Tree twin() { return J(L("K"), unit()); }
Tree nest() { return J(unit(), L("K")); }

TEST(MachineCells, Printing) {
    struct Case {
        Tree t;
        // A call in the left arm shares its parent's brackets and one in the right arm gets its
        // own, so ((a b) (c d)) prints as (a b (c d)). The leaf that starts with '(' prints as
        // nothing, which leaves "( x)".
        const char* text;
    } cases[] = {
        {L("abc"), "abc"},
        {A(L("m"), L("x")), "(m x)"},
        {A(A(L("m"), L("x")), L("y")), "(m x y)"},
        {A(L("m"), A(L("g"), L("x"))), "(m (g x))"},
        {A(A(L("a"), L("b")), A(L("c"), L("d"))), "(a b (c d))"},
        {A(L("(a"), L("x")), "( x)"},
        {coldcall(L("f"), L("a"), L("b"), L("c"), L("d"), L("e")), "(f a b c d e)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coldlisp(c.t), c.text);
        Tree copy = coldcopy(c.t);
        EXPECT_NE(copy, c.t);
        EXPECT_EQ(coldlisp(copy), c.text);
        coldfree(copy);
        coldfree(c.t);
    }
    // A call with a missing arm can be built and freed, but printing it stops on the check.
    Tree broken = A(L("m"), nullptr);
    EXPECT_DEATH(coldlisp(broken), "callsane\\(u\\)");
    coldfree(broken);
}

TEST(MachineCells, LeavesAndChecks) {
    Tree a = L("a\nb");
    EXPECT_EQ(cellsize(a), 3);
    EXPECT_EQ(cellcstr(a), "a\nb");
    // The leaf stores a newline in the place of byte 0, and cellnuls turns it back. A real zero
    // would end the C string early, and cellmake stops on one.
    EXPECT_EQ(cellnuls(a), bytes({'a', 0, 'b'}));
    Tree d = celldupe(a);
    EXPECT_NE(d, a);
    EXPECT_EQ(cellcstr(d), "a\nb");
    cellfree(d);
    cellfree(a);
    // coldcopy, coldfree, coldleaf and coldsane accept null, unlike the call functions tested
    // below.
    EXPECT_EQ(coldcopy(nullptr), nullptr);
    coldfree(nullptr);
    EXPECT_EQ(coldleaf(nullptr), nullptr);
    Tree s = cellmake(std::string("xy"));
    EXPECT_EQ(cellcstr(s), "xy");
    cellfree(s);
    EXPECT_TRUE(coldsane(nullptr));
    EXPECT_DEATH(cellmake(std::string()), "u\\[0\\]");
    EXPECT_DEATH(cellmake(bytes({'a', 0, 'b'})), "u\\[i\\]");
    EXPECT_DEATH(cellmake(""), "u\\[0\\]");
    EXPECT_DEATH(coldleaf(""), "u\\[0\\]");
    EXPECT_DEATH(callfree(nullptr), "callsane\\(u\\)");
    EXPECT_DEATH(callcopy(nullptr), "callsane\\(u\\)");
    EXPECT_DEATH(callleft(nullptr), "callsane\\(u\\)");
    EXPECT_DEATH(callrght(nullptr), "callsane\\(u\\)");
    Tree leaf = L("x");
    EXPECT_DEATH(callleft(leaf), "callsane\\(u\\)");
    EXPECT_DEATH(coltdrop(leaf), "o->p==0");
    cellfree(leaf);
    EXPECT_DEATH(cellsize(nullptr), "cellsane\\(u\\)");
    EXPECT_KOLMFAIL(coltjoin(nullptr, nullptr), "coltjoin");
    // coltcall and coltlink report a null argument under the tag coltjoin, not under their own
    // names.
    EXPECT_KOLMFAIL(coltcall(nullptr, nullptr, nullptr), "coltjoin");
    EXPECT_KOLMFAIL(coltlink(nullptr, nullptr), "coltjoin");
    EXPECT_KOLMFAIL(coltarit(nullptr), "coltarit");
    EXPECT_KOLMFAIL(coltlisp(nullptr), "coltlisp");
}

TEST(MachineCells, CopyAndDropKeepOwnership) {
    Tree t = A(L("f"), L("x"));
    Tree c = callcopy(t);
    EXPECT_EQ(coldlisp(c), "(f x)");
    EXPECT_NE(callleft(c), callleft(t));
    // The arms have to be read before coltdrop, which releases the one node and leaves its arms
    // alive. The new node then owns them, so callfree on it releases them.
    Tree left = coltleft(c), right = coltrght(c);
    coltdrop(c);
    Tree again = coltsetl(coltsetr(A(nullptr, nullptr), right), left);
    EXPECT_EQ(coldlisp(again), "(f x)");
    callfree(again);
    callfree(t);
}

TEST(MachineCells, KindsAndShapes) {
    struct Case {
        Tree t;
        // The kind depends on the start of the head leaf and the exact number of arguments: a
        // backslash with two gives 'u' and a brace with three gives 'i'. One argument too many
        // makes it 'o' again.
        char kind;
    } kinds[] = {
        {nullptr, 'o'},
        {L("m"), 'o'},
        {A(L("m"), L("x")), 'o'},
        {A(A(L("\\"), L("x")), L("y")), 'u'},
        {A(A(A(L("\\"), L("x")), L("y")), L("z")), 'o'},
        {A(A(A(L("{"), L("x")), L("v")), L("b")), 'i'},
        {A(A(L("\\ab"), L("x")), L("y")), 'u'},
    };
    for (const Case& c : kinds) {
        EXPECT_EQ(coltkind(c.t), c.kind) << (c.t ? coldlisp(c.t) : "null");
        coldfree(c.t);
    }
    struct Shape {
        Tree t;
        // In this table cons holds for each J with two arguments, whatever they are, and the other
        // shapes narrow it. pair is false for unit, twin and nest themselves, and also for a J of
        // two nests. Leaf names must match in full, so Kx and Jx do not count.
        bool nill, cons, unit, twin, nest, pair;
    } shapes[] = {
        {L("K"), true, false, false, false, false, false},
        {L("Kx"), false, false, false, false, false, false},
        {unit(), false, true, true, false, false, false},
        {twin(), false, true, false, true, false, false},
        {nest(), false, true, false, false, true, false},
        {J(nest(), nest()), false, true, false, false, false, false},
        {J(nest(), L("K")), false, true, false, false, false, true},
        {J(unit(), twin()), false, true, false, false, false, true},
        {J(twin(), unit()), false, true, false, false, false, true},
        {J(L("K"), unit()), false, true, false, true, false, false},
        {J(L("H"), twin()), false, true, false, false, false, false},
        {A(A(L("Jx"), L("K")), L("K")), false, false, false, false, false, false},
    };
    for (const Shape& s : shapes) {
        std::string text = coldlisp(s.t);
        EXPECT_EQ(coltnill(s.t), s.nill) << text;
        EXPECT_EQ(coltcons(s.t), s.cons) << text;
        EXPECT_EQ(coltunit(s.t), s.unit) << text;
        EXPECT_EQ(colttwin(s.t), s.twin) << text;
        EXPECT_EQ(coltnest(s.t), s.nest) << text;
        EXPECT_EQ(coltpair(s.t), s.pair) << text;
        coldfree(s.t);
    }
    EXPECT_FALSE(coltnill(nullptr));
    EXPECT_FALSE(coltpair(nullptr));
    EXPECT_TRUE(coltkstr("K"));
    EXPECT_FALSE(coltkstr("KK"));
}

TEST(MachineCells, SubstitutionByName) {
    Tree value = A(L("g"), L("y"));
    struct Case {
        Tree t;
        const char* after;
    } cases[] = {
        {A(A(L("\\"), L("n")), L("n")), "(\\ n n)"},
        {A(A(L("\\"), L("m")), L("n")), "(\\ m (g y))"},
        {A(A(A(L("{"), L("n")), L("n")), L("n")), "({ n (g y) n)"},
        {A(A(A(L("{"), L("m")), L("n")), L("n")), "({ m (g y) (g y))"},
        {A(L("n"), A(L("m"), L("n"))), "(g y (m (g y)))"},
        // A binder that is a cell, or missing, is never the name.
        {A(A(L("\\"), A(L("n"), L("n"))), L("n")), "(\\ (n n) (g y))"},
    };
    for (const Case& c : cases) {
        Tree t = coltsubs(c.t, value, "n");
        // When the root is a call the tree is changed in place, so the same pointer comes back.
        EXPECT_EQ(t, c.t);
        EXPECT_EQ(coldlisp(t), c.after);
        coldfree(t);
    }
    Tree leaf = L("n");
    // A root leaf that is the name itself is replaced as a whole, so only the returned pointer may
    // be used and freed from here on.
    Tree replaced = coltsubs(leaf, value, "n");
    EXPECT_NE(replaced, value);
    EXPECT_EQ(coldlisp(replaced), "(g y)");
    coldfree(replaced);
    Tree unbound = A(A(L("\\"), nullptr), L("n"));
    unbound = coltsubs(unbound, value, "n");
    // Only the right arm is printed, since coldlisp stops on a call with a null arm.
    EXPECT_EQ(coldlisp(callrght(unbound)), "(g y)");
    coldfree(unbound);
    Tree other = L("m");
    EXPECT_DEATH(coltsubs(other, value, "Bad"), "nudesane\\(nude\\)");
    coldfree(other);
    EXPECT_EQ(coldlisp(value), "(g y)");
    coldfree(value);
}

// Every walk runs on its own work stack.
TEST(MachineCells, DeepTrees) {
    constexpr int depth = 200000;
    // One tree is deep in its left arms and the other in its right arms, so the walks meet both
    // directions.
    Tree spine = L("f"), chain = L("n");
    for (int i = 0; i < depth; ++i) {
        spine = A(spine, L("n"));
        chain = A(L("g"), chain);
    }
    Tree both = A(spine, chain);
    Tree value = L("v");
    both = coltsubs(both, value, "n");
    Tree copy = coldcopy(both);
    std::string text = coldlisp(copy);
    EXPECT_EQ(text.substr(0, 6), "(f v v");
    // Each level of the spine prints " v", 2 characters, and each level of the chain prints "(g "
    // and ")", 4 characters. The remaining 5 are "(f", the space between the two, the innermost v
    // and the last bracket.
    EXPECT_EQ(text.size(), 6 * size_t(depth) + 5);
    coldfree(copy);
    coldfree(both);
    coldfree(value);
}

}  // namespace

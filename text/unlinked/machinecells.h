// Machine-level terms, apart from the node store: a tree is a pointer to its
// first byte, which is 0 exactly in an application cell (allocated with new)
// and never 0 in a leaf (a non-empty C string from strdup, freed with free).
// A tree owns its subtrees; builders take what they are given, copies are
// deep, and no subtree hangs in two places.
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

using Tree = char*;

struct Call {
    char p = 0;
    Tree left = nullptr;
    Tree right = nullptr;
};

bool callsane(Tree u);
void callseal(Tree u);
Tree calljoin(Tree left, Tree right);
Tree callleft(Tree u);
Tree callrght(Tree u);
Tree callcopy(Tree u);
void callfree(Tree u);

bool cellsane(Tree u);
void cellseal(Tree u);
Tree cellmake(const char* u);
Tree cellmake(std::string u);
Tree celldupe(Tree u);
void cellfree(Tree u);
std::string cellcstr(Tree u);
int64_t cellsize(Tree u);
// The bytes up to the NUL, with every newline written as a NUL.
std::string cellnuls(const char* u);

bool coldsane(Tree u);
void coldseal(Tree u);
Tree coldjoin(Tree left, Tree right);
Tree coldlink(Tree left, Tree right);
Tree coldleaf(const char* u);
Tree coldleft(Tree u);
Tree coldrght(Tree u);
Tree coldcopy(Tree u);
void coldfree(Tree u);
// Left-nested applications print flat: ((m x) y) is "(m x y)".
std::string coldlisp(Tree u);

// The left-nested application of two to six trees.
template <class... More>
Tree coldcall(Tree a, Tree b, More... more) {
    static_assert(sizeof...(More) <= 4, "coldcall takes two to six trees");
    Tree t = calljoin(a, b);
    ((t = calljoin(t, more)), ...);
    return t;
}

// Not provided: each reports its internal failure and stops.
[[noreturn]] int64_t coltarit(Tree u);
[[noreturn]] Tree coltjoin(Tree left, Tree right);
[[noreturn]] std::string coltlisp(Tree u);

template <class... More>
Tree coltcall(Tree a, Tree b, More... more) {
    static_assert(sizeof...(More) <= 4, "coltcall takes two to six trees");
    Tree t = coltjoin(a, b);
    ((t = coltjoin(t, more)), ...);
    return t;
}

Tree coltlink(Tree left, Tree right);
Tree coltleaf(const char* u);
Tree coltleaf(std::string u);
Tree coltcopy(Tree u);
void coltfree(Tree u);
Tree coltleft(Tree u);
Tree coltrght(Tree u);
// Store without a check and without releasing what was there.
Tree coltsetl(Tree o, Tree t);
Tree coltsetr(Tree o, Tree t);
// Releases the cell alone; its subtrees stay with the caller.
void coltdrop(Tree o);
bool coltkstr(const char* u);
bool coltnill(Tree u);
bool coltcons(Tree u);
bool coltunit(Tree u);
bool colttwin(Tree u);
bool coltnest(Tree u);
bool coltpair(Tree u);
// 'u' for a lambda ((\ x) body), 'i' for a let ((({ x) v) body), else 'o'.
char coltkind(Tree u);
// Puts a fresh copy of value at every free occurrence of name, in place;
// answers the (possibly new) root. The caller keeps value.
Tree coltsubs(Tree t, Tree value, std::string name);

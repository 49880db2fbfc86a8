// An intrusive ordered multiset of knots keyed by text: each knot carries its
// own links and colour, and the caller owns the root pointer `peak`. Knots
// order by key (unsigned bytes), then by field b; equal knots go right, so
// they keep the order of insertion. The tree is red-black, but its root may
// be red: it is never painted black for its own sake.
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

#include "numbers/unlinked/textcounts.h"

// The packed word: a bits 0-29, b 30-59, c 60-62, d bit 63 (the colour,
// 1 red, 0 black).
struct Knot {
    std::string key;
    std::string text;
    Knot* up = nullptr;
    Knot* kids[2] = {nullptr, nullptr};  // slot 0 left, slot 1 right
    uint64_t word = 0;
};

Knot* knotmint();
Knot* knotmake(std::string key, uint64_t b);
Knot* knotmake(uint64_t b);
void knotfree(Knot* k);
bool knotsane(const Knot* k);
uint64_t knotgeta(const Knot* k);
uint64_t knotgetb(const Knot* k);
uint64_t knotgetc(const Knot* k);
uint64_t knotgetd(const Knot* k);
// Each stores the field's low bits of the number and answers the new word.
uint64_t knotseta(Knot* k, uint64_t v);
uint64_t knotsetb(Knot* k, uint64_t v);
uint64_t knotsetc(Knot* k, uint64_t v);
uint64_t knotsetd(Knot* k, uint64_t v);
bool knotless(const Knot* x, const Knot* y);
// A copy of the key with the number b.
Tall knottall(const Knot* k);
bool knottwos(const Knot* k);

// Searches compare the key only: the first or the last knot of that key.
Knot* treefind(Knot* node, std::string key);
Knot* treelast(Knot* node, std::string key);
Knot* treemini(Knot* node);
Knot* treemaxi(Knot* node);
Knot* treenext(Knot* k);
Knot* treeprev(Knot* k);
void treeplug(Knot*& peak, Knot* k);
// Erasure checks the whole tree first, so it costs O(n); the knot is freed,
// and every other knot keeps its address.
void treedrop(Knot*& peak, Knot* k);
bool treesane(Knot* peak);
int64_t treedeep(Knot* peak);
// "0" for null; a red knot "{" left right "}", a black one "[" left right "]".
std::string treeshow(Knot* node);
bool treegood(Knot* node);
// The black height of a subtree counting null as 1; 0 when it is invalid.
int64_t treehigh(Knot* node);
Knot** treekids(Knot* k);
// Lifts the child in slot 1 - side; answers it.
Knot* treeturn(Knot*& peak, Knot* x, int side);
void treehang(Knot*& peak, Knot* k, Knot* parent, int side);
void treemend(Knot*& peak, Knot* k);
void treeswap(Knot*& peak, Knot* q, Knot* r);
Knot* treeflip(Knot* q, Knot* r, Knot* x);

// Bytes and 64-bit words written as trees of cells (V a b): a byte is seven
// V cells, three levels deep, over eight boolean leaves (K = 1, H = 0), bit 0
// first; a word is the same seven cells over eight such byte trees, byte 0
// (the least significant) first. Leaves are told by their first byte.
#pragma once

#include <cstdint>
#include <string>

#include "term/graph/term.h"

// The eight leaves of a three-level tree of cells ((c a) b) in depth-first
// order, the left part of each cell first, when each of its seven cells has
// a leaf beginning with `head` as c; false for any other shape. The leaves
// themselves are not tested, and they are borrowed: they live as long as
// the caller holds the tree. Byte trees of both encodings share it.
bool octoleaf(Node* t, char head, Node* (&leaves)[8]);
// The same shape with every leaf passing `leaf`.
bool octosane(Term t, char head, bool (*leaf)(Term));
// The byte whose bit k is pick(leaves[k], 2^k) (that weight or 0).
unsigned char octobyte(Node* const (&leaves)[8], uint64_t (*pick)(Term, uint64_t));

bool resssane(Term a);
void ressseal(Term a);  // "resssane(a)"
unsigned char ressbyte(Term a);
std::string resscstr(Term a);
bool restsane(Term a);
void restseal(Term a);  // "restsane(a)"
// The readers of a word tree test nothing of the bytes themselves; their
// callers test restsane first.
std::string restcstr(Term a);
uint64_t restword(Term a);
double restreal(Term a);  // bit for bit: NaN payloads and -0.0 survive

// Bytes and texts spelt with prelude atoms: the bit leaves H (0) and I (1);
// the byte tree J (J (J x0 x1) (J x2 x3)) (J (J x4 x5) (J x6 x7)), bit 0
// first; the byte list (Z, a byte tree, or J L R, the bytes of L then of R,
// where a J cell that is a byte tree is always one byte); the cell list of a
// data value read back as a bracketed text; and the digit terms over J and
// K. Leaves are told by their first byte. No walk here recurses.
#pragma once

#include <cstdint>
#include <string>

#include "term/graph/term.h"

// Module hilo: bit leaves.
bool hilohigh(Term s);
uint64_t hilopick(Term s, uint64_t w);  // w for a leaf I, else 0
bool hilosane(Term s);
void hiloseal(Term s);  // "hilosane(s)"
std::string hiloshow(int32_t v);

// Module jays. jaysgets, jayslone and jaysstrn test nothing: their callers
// run jaysokay or jaystest first.
std::string jaysflip(std::string s);  // NUL and newline swapped
bool jaysokay(Term t);
unsigned char jaysgets(Term t);
std::string jayslone(Term t);
bool jaystest(Term t);
std::string jaysstrn(Term t);
Term jayspost(Term t);  // the byte-string leaf of jaysstrn
// The bracketed text of a cell list (K empty, J A B the list A with B
// appended), every group that names a character written as that character;
// the leaf "Z" for any term that is no cell list.
Term jayszits(Term t);

// Module adgt: the digit terms D0 = K, D1 = J K K, D2 = J K D1, D3 = J D1 K
// (fresh leaves). Both stop on "adgtsane(u)" for a byte that is no digit;
// adgtcomp answers for the digit whose code differs in the lowest bit.
Term adgtcomb(unsigned char c);
Term adgtcomp(unsigned char c);

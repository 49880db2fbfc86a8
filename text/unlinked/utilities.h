// Small utilities nothing else calls: null-closed arrays of C strings made
// from the lines of a text, name values, path reversal, packed-word fields,
// terminal colour numbers, the punctuation rank, C-level texts of values,
// and the lens record: a
// 32-bit integer, two length-prefixed fields (length + 32 in one byte, 0-63)
// and a bit-string tail. Readers of a lens record never leave the record.
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

#include "numbers/bitstrings.h"
#include "numbers/naturals.h"
#include "term/graph/term.h"

// Heap C strings from the C library, closed by a null pointer; released
// with argvfree.
char** argvmake(std::string u);
char** argvnone();
void argvfree(char** a);

std::string cordtrim(std::string u);
// V * 2^(i+1) + 2^i - 1 for i leading underscores and the base-27 value V of
// the rest in the name collation.
BigNatural cordvalu(std::string u);

// "/usr/local/bin" and "bin/local/usr" are each other's image.
std::string filerevs(std::string u);
std::string fileroot(std::string v);
std::string filedgts(int64_t x);
uint64_t filegeta(uint64_t w);
uint64_t filegetb(uint64_t w);
uint64_t filegetc(uint64_t w);
uint64_t filegetd(uint64_t w);
int64_t fileansi(unsigned char b);

int64_t grssrand();
int64_t grssrule(unsigned char c);

std::string lenswrap(int32_t a, std::string x, std::string y, BitString t);
int64_t lensaddr(std::string u);
// A field whose length byte is missing or below 32 is empty, and one that
// claims more bytes than the record holds ends with the record.
std::string lensfrst(std::string u);
std::string lensnext(std::string u);
std::string lensrest(std::string u);

// The C-level text of a byte string (its bytes), an integer (the C string at
// the address it holds; none at address 0) or data (its body with the
// escapes "[p]", "[q]" and "[r]" decoded).
bool strssane(Term v);
std::string strscstr(Term v);
